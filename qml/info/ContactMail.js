.pragma library
// The mail the contact form composes, and its checks, as pure functions.
//
// The link is put together piece by piece and every typed value is percent-encoded, so that a
// value holding "&", "#", "%" or "%5" arrives whole: decoded, subject and body are exactly the
// texts composed here.

// Letters and digits, at least two before the at-sign, "-", ".", "_" or "+" between runs; a domain
// with a last dot and a top-level part of two to six letters.
var emailPattern = /^[0-9a-zA-Z]+([0-9a-zA-Z]*[-._+])*[0-9a-zA-Z]+@[0-9a-zA-Z]+([-.][0-9a-zA-Z]+)*([0-9a-zA-Z]*[.])[a-zA-Z]{2,6}$/

// Subject of the request kind "This App"; the same in every language.
var appSubject = "Mobile-App: tarnwick"

function isEmail(text) {
    return emailPattern.test(text)
}

// Which check of the form fails first: 0 no request chosen, 1 first name empty, 2 last name
// empty, 3 e-mail empty, 4 e-mail not an address; -1 when every check passes.
function failedCheck(requestIndex, firstName, lastName, email) {
    if (requestIndex < 0)
        return 0
    if (firstName.length === 0)
        return 1
    if (lastName.length === 0)
        return 2
    if (email.length === 0)
        return 3
    if (!isEmail(email))
        return 4
    return -1
}

// Recipient and subject part of the link: "recipient?subject=" and the encoded subject.
function addressPart(recipient, subject) {
    return recipient + "?subject=" + encodeURIComponent(subject)
}

function orNotGiven(text) {
    return text.length === 0 ? "n/a" : text
}

// The body as the maker's mailbox expects it; the labels stay English in every language.
function body(firstName, lastName, company, country, city, email, message) {
    return "Name: " + firstName + " " + lastName + " \n"
            + "Company: " + orNotGiven(company) + " \n"
            + "Country: " + orNotGiven(country) + " \n"
            + "City: " + orNotGiven(city) + " \n"
            + "E-Mail: " + email + " \n"
            + "\n"
            + "Message: \n"
            + message
}

function mailLink(addressPartText, firstName, lastName, company, country, city, email, message) {
    return "mailto:" + addressPartText + "&body="
            + encodeURIComponent(body(firstName, lastName, company, country, city, email, message))
}
