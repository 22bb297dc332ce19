import QtQuick 2.15
import QtTest 1.2
import "../../qml/info/ContactMail.js" as ContactMail

// The contact form: its checks in order, the e-mail pattern, and the mail link it hands to the
// mail program, which decoded must be exactly the composed mail whatever the user typed.
TestCase {
    id: testCase
    name: "ContactPage"
    when: windowShown

    AppFixture { id: app; testCase: testCase }

    property var page: null

    function cleanup() {
        app.stop()
        myApp.changeLanguage(0)
        testSupport.clearOpenedUrls()
    }

    function openContact() {
        app.start(true)
        page = app.open(7)
        verify(page)
        compare(page.pageName, "ContactPage")
    }

    function field(name) {
        var item = app.find(name)
        verify(item, name)
        return item
    }

    function fill(values) {
        var names = ["textFieldFirstName", "textFieldLastName", "textFieldCompany", "textFieldCountry",
                     "textFieldCity", "textFieldEMail"]
        for (var i = 0; i < names.length; ++i) {
            if (values[names[i]] !== undefined)
                field(names[i]).text = values[names[i]]
        }
        if (values.message !== undefined)
            field("textAreaMessage").text = values.message
        if (values.request !== undefined)
            field("comboBoxRequest").currentIndex = values.request
    }

    function send() {
        // The button stands below the form: scroll it into the window first.
        var flick = page.flickable
        flick.contentY = Math.max(0, flick.contentHeight + flick.bottomMargin - flick.height)
        var button = field("buttonSend")
        tryVerify(function () { return button.mapToItem(null, 0, button.height).y <= app.window.height })
        mouseClick(button)
    }

    function errorPopup() {
        var popup = app.popup("popupError")
        verify(popup)
        return popup
    }

    function errorText() {
        var popup = errorPopup()
        return popup.opened ? popup.messageLabel.text : ""
    }

    // Reads a recorded link as a mail program does: the recipient before "?", then the query split
    // on "&" into name=value parameters, each value decoded on its own. A raw "&" in a typed value
    // shows as a parameter too many; a raw "#" would end the link, a raw "+" may be read as a blank.
    function parts(link) {
        verify(link.indexOf("mailto:") === 0, "a mail link: " + link)
        var query = link.indexOf("?")
        verify(query > 0, "a recipient and a query: " + link)
        var params = link.substring(query + 1).split("&")
        var names = []
        var values = {}
        for (var i = 0; i < params.length; ++i) {
            var eq = params[i].indexOf("=")
            verify(eq > 0, "a name=value parameter: " + params[i])
            var value = params[i].substring(eq + 1)
            verify(!/[#+]/.test(value), "no raw '#' or '+' in a value: " + value)
            names.push(params[i].substring(0, eq))
            values[names[i]] = decodeURIComponent(value)
        }
        compare(names, ["subject", "body"], "the parameters of " + link)
        return { to: link.substring("mailto:".length, query), subject: values.subject, body: values.body }
    }

    function lastLink() {
        var urls = testSupport.openedUrls()
        compare(urls.length, 1)
        return parts(urls[0])
    }

    // On the narrowest phone every request shows whole in the box, in the languages with the
    // longest words too.
    function test_requestShowsWhole_data() {
        return [{ tag: "en", language: 0 }, { tag: "de", language: 1 }, { tag: "ru", language: 9 },
                { tag: "hu", language: 5 }]
    }

    function test_requestShowsWhole(data) {
        openContact()
        app.window.width = 360
        myApp.changeLanguage(data.language)
        var box = field("comboBoxRequest")
        var text = field("comboBoxRequestText")
        for (var i = -1; i < 4; ++i) {
            box.currentIndex = i
            tryVerify(function () { return text.text === box.displayText })
            verify(!text.truncated, "request " + i + " shows whole: " + text.text)
            verify(text.contentWidth <= text.width - text.leftPadding - text.rightPadding + 1,
                   "request " + i + " fits the box's width: " + text.text)
        }
        app.window.width = 410
    }

    function test_emailPattern_data() {
        return [
            { tag: "ab@c.de", text: "ab@c.de", valid: true },
            { tag: "a.b@c.de", text: "a.b@c.de", valid: true },
            { tag: "ab+x@c.de", text: "ab+x@c.de", valid: true },
            { tag: "a--b@x-y.example.org", text: "a--b@x-y.example.org", valid: true },
            { tag: "ab@cde", text: "ab@cde", valid: false },
            { tag: "ab@c.d", text: "ab@c.d", valid: false },
            { tag: "ab@c.defghij", text: "ab@c.defghij", valid: false },
            { tag: "a@c.de", text: "a@c.de", valid: false },
            { tag: "AB@C.DE", text: "AB@C.DE", valid: true }
        ]
    }

    function test_emailPattern(data) {
        compare(ContactMail.isEmail(data.text), data.valid)
    }

    function test_checksInOrder_data() {
        return [
            { tag: "nothing", values: {},
              message: "Entry missing: Please select a request from the box" },
            { tag: "request only", values: { request: 0 },
              message: "Entry missing: Please enter your name into the field" },
            { tag: "no last name", values: { request: 1, textFieldFirstName: "Max", textFieldEMail: "mm@example.org" },
              message: "Entry missing: Please enter your last name into the field" },
            { tag: "no e-mail", values: { request: 2, textFieldFirstName: "Max", textFieldLastName: "Muster" },
              message: "Entry missing: Please enter your email address into the field" },
            { tag: "no top-level part", values: { request: 3, textFieldFirstName: "Max", textFieldLastName: "Muster",
                                                  textFieldEMail: "mm@example" },
              message: "Invalid email address: Please enter your correct address into the field" }
        ]
    }

    function test_checksInOrder(data) {
        openContact()
        fill(data.values)
        send()
        tryCompare(errorPopup(), "opened", true)
        compare(errorText(), data.message)
        compare(testSupport.openedUrls().length, 0)
    }

    function test_emailFieldRefusesWhatCannotBecomeAnAddress() {
        openContact()
        var mail = field("textFieldEMail")
        app.window.requestActivate()
        tryVerify(function () { return app.window.active })
        mouseClick(mail)
        verify(mail.activeFocus)
        keyClick("a")
        keyClick("@")
        compare(mail.text, "a", "one character before the at-sign refuses the at-sign")
        keyClick("b")
        keyClick("@")
        compare(mail.text, "ab@")
        keyClick(" ")
        compare(mail.text, "ab@")
    }

    function test_mailOfTheRequest() {
        openContact()
        fill({ request: 0, textFieldFirstName: "Max", textFieldLastName: "Muster", textFieldEMail: "mm@example.org" })
        send()
        var mail = lastLink()
        compare(mail.to, "sales@example.com")
        compare(mail.subject, "Product information")
        compare(mail.body, "Name: Max Muster \nCompany: n/a \nCountry: n/a \nCity: n/a \nE-Mail: mm@example.org \n\nMessage: \n")
        compare(errorText(), "")
    }

    function test_valuesArriveWhole() {
        openContact()
        fill({ request: 1, textFieldFirstName: " ", textFieldLastName: "Muster #2", textFieldCompany: "ACME & Sons",
               textFieldCountry: "50%5", textFieldCity: "%2", textFieldEMail: "mm@example.org",
               message: "Line 1\nLine 2 with %2 & %8 #hash?x=1" })
        send()
        var mail = lastLink()
        compare(mail.to, "service@example.com")
        compare(mail.subject, "Service request")
        compare(mail.body, "Name:   Muster #2 \nCompany: ACME & Sons \nCountry: 50%5 \nCity: %2 \n"
                           + "E-Mail: mm@example.org \n\nMessage: \nLine 1\nLine 2 with %2 & %8 #hash?x=1")
    }

    // Whatever is typed comes out of the link whole, in the subject and in every field of the body.
    function test_typedTextSurvivesTheLink_data() {
        return [
            { tag: "ampersand", text: "ACME & Sons" },
            { tag: "hash", text: "Muster #2" },
            { tag: "plus", text: "1+1 GmbH" },
            { tag: "equals and question mark", text: "x=1?y=2" },
            { tag: "percent", text: "50%5 %2 %" },
            { tag: "not ASCII", text: "Müller, 東京" },
            { tag: "line break", text: "a\nb" }
        ]
    }

    function test_typedTextSurvivesTheLink(data) {
        var t = data.text
        var link = ContactMail.mailLink(ContactMail.addressPart("info@example.com", t), t, t, t, t, t,
                                        "mm@example.org", t)
        var mail = parts(link)
        compare(mail.to, "info@example.com")
        compare(mail.subject, t)
        compare(mail.body, ContactMail.body(t, t, t, t, t, "mm@example.org", t))
    }

    // Half a character (a lone surrogate) pasted into a field would make the link impossible to
    // encode: the fields hold U+FFFD in its place, and the mail is sent.
    function test_loneSurrogatesAreSentAsReplacement() {
        openContact()
        fill({ request: 2, textFieldFirstName: "Max\uD800", textFieldLastName: "\uDC00Muster",
               textFieldCity: "K\uD83D\uDE00ln", textFieldEMail: "mm@example.org", message: "a\uDBFFb\uDC00" })
        compare(field("textFieldFirstName").text, "Max\uFFFD")
        compare(field("textAreaMessage").text, "a\uFFFDb\uFFFD")
        send()
        var mail = lastLink()
        compare(mail.body, "Name: Max\uFFFD \uFFFDMuster \nCompany: n/a \nCountry: n/a \nCity: K\uD83D\uDE00ln \n"
                           + "E-Mail: mm@example.org \n\nMessage: \na\uFFFDb\uFFFD")
        compare(errorText(), "")
    }

    function test_appSubjectInEveryLanguage_data() {
        return [ { tag: "EN", language: 0 }, { tag: "DE", language: 1 }, { tag: "JP", language: 6 },
                 { tag: "ZH", language: 13 } ]
    }

    function test_appSubjectInEveryLanguage(data) {
        myApp.changeLanguage(data.language)
        openContact()
        fill({ request: 3, textFieldFirstName: "Max", textFieldLastName: "Muster", textFieldEMail: "mm@example.org" })
        send()
        var mail = lastLink()
        compare(mail.to, "app@example.com")
        compare(mail.subject, "Mobile-App: tarnwick")
    }

    function test_laterChoiceReplacesTheRecipient() {
        myApp.changeLanguage(1)
        openContact()
        fill({ request: 1 })
        fill({ request: 0, textFieldFirstName: "Max", textFieldLastName: "Muster", textFieldEMail: "mm@example.org" })
        send()
        var mail = lastLink()
        compare(mail.to, "sales@example.com")
        compare(mail.subject, "Produktinformation")
    }

    function test_noMailProgramIsSaid() {
        openContact()
        fill({ request: 2, textFieldFirstName: "Max", textFieldLastName: "Muster", textFieldEMail: "mm@example.org" })
        testSupport.refuseLinks(true)
        send()
        testSupport.refuseLinks(false)
        tryCompare(errorPopup(), "opened", true)
        compare(errorText(), "No mail program could open the message. Please write to info@example.com")
    }
}
