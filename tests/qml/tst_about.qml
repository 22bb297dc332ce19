import QtQuick 2.15
import QtTest 1.2
import "../../qml/info/MakerLinks.js" as MakerLinks

// The about destination: identity lines, the compatibility table, the fixed link targets, and the
// terms-of-use and privacy pages that live exactly while they are on its stack.
TestCase {
    id: testCase
    name: "AboutPage"
    when: windowShown

    AppFixture { id: app; testCase: testCase }

    property var about: null

    function cleanup() {
        app.stop()
        testSupport.clearOpenedUrls()
    }

    function openAbout() {
        app.start(true)
        about = app.open(9)
        verify(about)
        compare(about.pageName, "AboutGUI")
        compare(about.depth, 1)
    }

    function item(name) {
        var found = app.find(name)
        verify(found, name)
        return found
    }

    function findAll(parentItem, name, out) {
        for (var i = 0; i < parentItem.children.length; ++i) {
            var c = parentItem.children[i]
            if (c.objectName === name)
                out.push(c)
            findAll(c, name, out)
        }
        return out
    }

    function shownItems(column) {
        var shown = []
        for (var i = 0; i < column.children.length; ++i) {
            if (column.children[i].visible)
                shown.push(column.children[i])
        }
        return shown
    }

    function shownTexts(column) {
        return shownItems(column).map(function (c) { return c.text })
    }

    // One step back inside the about destination, waiting until its stack has come to rest.
    function back() {
        app.back()
        var stack = item("navPaneAbout")
        tryVerify(function () { return !stack.busy })
    }

    // Taps a button of the about page after scrolling it into the window.
    function tapButton(name) {
        var button = item(name)
        var page = app.find("AboutPage")
        page.flickable.contentY = Math.max(0, page.flickable.contentHeight + page.flickable.bottomMargin
                                           - page.flickable.height)
        tryVerify(function () { return button.mapToItem(null, 0, button.height).y <= app.window.height })
        mouseClick(button)
    }

    function test_identity() {
        openAbout()
        compare(item("versionLine").text, "Version: 2.0.9")
        compare(item("buildLine").text, "Build: 1292")
        verify(testSupport.logContains("Init done from AboutGUI"))
        verify(testSupport.logContains("Init done from About"))
    }

    // The version and build lines follow the language like the rest of the page.
    function test_identityTranslated() {
        openAbout()
        myApp.changeLanguage(6)
        try {
            compare(item("versionLine").text, "バージョン: 2.0.9")
            compare(item("buildLine").text, "ビルド: 1292")
        } finally {
            myApp.changeLanguage(0)
        }
    }

    function test_compatibilityRows_data() {
        var all = { products: ["Raylance:", "Touch Probe:", "Ostrel/Ferrin:", "Halvik/Dunmore:"],
                    versions: ["V5", "V3", "V2", "V3"] }
        return [
            { tag: "Brother", row: 0, control: "Brother:", products: all.products, versions: all.versions },
            { tag: "Fagor", row: 1, control: "Fagor:", products: ["Touch Probe:", "Ostrel/Ferrin:", "Halvik/Dunmore:"],
              versions: ["V3", "V2", "V3"] },
            { tag: "Heidenhain", row: 3, control: "Heidenhain:", products: ["Raylance:", "Ostrel/Ferrin:", "Halvik/Dunmore:"],
              versions: ["V5", "V2", "V3"] },
            { tag: "Siemens", row: 7, control: "Siemens 840D:", products: all.products, versions: all.versions }
        ]
    }

    function test_compatibilityRows(data) {
        openAbout()
        var rows = item("compatibilityRows")
        compare(rows.count, 8)
        var row = rows.itemAt(data.row)
        compare(findAll(row, "controlName", [])[0].text, data.control)
        var products = findAll(row, "productColumn", [])[0]
        var versions = findAll(row, "versionColumn", [])[0]
        compare(shownTexts(products), data.products)
        compare(shownTexts(versions), data.versions)
        // Each version stands beside its product: hidden lines take no room.
        tryVerify(function () { return !isPolishScheduled(products) && !isPolishScheduled(versions) })
        var p = shownItems(products)
        var v = shownItems(versions)
        for (var i = 0; i < p.length; ++i)
            compare(v[i].y, p[i].y)
    }

    // A row reads as one line on a phone and at tablet width alike: the products stand right
    // beside the longest control name, aligned from row to row, and each version right beside
    // its product.
    function test_compatibilityRowsReadAsOneLine_data() {
        return [
            { tag: "phone", width: 360, height: 640 },
            { tag: "tablet", width: 800, height: 1280 }
        ]
    }

    function test_compatibilityRowsReadAsOneLine(data) {
        app.start(true)
        app.window.maximumWidth = 2000
        app.window.maximumHeight = 2000
        app.window.width = data.width
        app.window.height = data.height
        about = app.open(9)
        var rows = item("compatibilityRows")
        var table = rows.parent
        tryCompare(table, "width", data.width - 40)
        var productsX = -1
        var widestName = 0
        for (var r = 0; r < rows.count; ++r) {
            var row = rows.itemAt(r)
            var name = findAll(row, "controlName", [])[0]
            var products = findAll(row, "productColumn", [])[0]
            var versions = findAll(row, "versionColumn", [])[0]
            tryVerify(function () { return !isPolishScheduled(products.parent) })
            widestName = Math.max(widestName, name.contentWidth)
            var x = products.mapToItem(null, 0, 0).x
            if (productsX < 0)
                productsX = x
            compare(x, productsX, name.text + ": the products stand under those of the first row")
            var versionsGap = versions.mapToItem(null, 0, 0).x - (x + products.width)
            verify(versionsGap <= 20, name.text + ": versions " + versionsGap + " px right of the products")
        }
        var nameGap = productsX - (table.mapToItem(null, 0, 0).x + widestName)
        verify(nameGap > 0 && nameGap <= 20, "products " + nameGap + " px right of the longest name")
    }

    // Every control name stays on one line, the last one ("Siemens 840D:") too, whatever the
    // language of the page around it.
    function test_controlNamesStayOnOneLine_data() {
        return [
            { tag: "EN", language: 0 },
            { tag: "DE", language: 1 },
            { tag: "JA", language: 6 }
        ]
    }

    function test_controlNamesStayOnOneLine(data) {
        openAbout()
        myApp.changeLanguage(data.language)
        try {
            var rows = item("compatibilityRows")
            compare(rows.count, 8)
            for (var r = 0; r < rows.count; ++r) {
                var name = findAll(rows.itemAt(r), "controlName", [])[0]
                tryVerify(function () { return !isPolishScheduled(name.parent) })
                compare(name.lineCount, 1, name.text + " wraps: " + name.width + " px for " + name.implicitWidth)
                verify(name.implicitWidth <= name.width, name.text + ": " + name.implicitWidth + " px in " + name.width)
            }
        } finally {
            myApp.changeLanguage(0)
        }
    }

    function test_sevenDividers() {
        openAbout()
        var rows = item("compatibilityRows")
        var shown = 0
        for (var r = 0; r < rows.count; ++r)
            shown += findAll(rows.itemAt(r), "rowDivider", []).filter(function (d) { return d.visible }).length
        compare(shown, 7)
        verify(!findAll(rows.itemAt(7), "rowDivider", [])[0].visible)
    }

    function test_pushedPagesLiveWhileOnTheStack_data() {
        return [
            { tag: "terms of use", button: "buttonTermsOfUse", loader: "loaderTermsOfUsePage", page: "TermsOfUsePage",
              heading: "Terms of Use" },
            { tag: "privacy", button: "buttonPrivacy", loader: "loaderPrivacyPage", page: "PrivacyPage", heading: "Privacy" }
        ]
    }

    function test_pushedPagesLiveWhileOnTheStack(data) {
        openAbout()
        var loader = item(data.loader)
        testSupport.clearLog()
        tapButton(data.button)
        tryCompare(about, "depth", 2)
        var first = loader.item
        verify(first)
        compare(first.pageName, data.page)
        tryVerify(function () { return !item("navPaneAbout").busy })
        compare(testSupport.logCount("Init done from " + data.page), 1, "its loader init()s a pushed page")
        compare(findAll(first, "legalHeading", [])[0].text, data.heading)
        back()
        compare(about.depth, 1)
        verify(!loader.active)
        compare(loader.item, null)
        tryVerify(function () { return testSupport.logContains("Cleanup done from " + data.page) })
        // Back again pushes a new page; back at depth 1 leaves for home.
        tapButton(data.button)
        tryCompare(about, "depth", 2)
        verify(loader.item)
        verify(loader.item !== first)
        back()
        compare(about.depth, 1)
        app.back()
        compare(app.currentPage(), app.page(0))
    }

    function test_linksOpenTheirFixedAddress_data() {
        return [
            { tag: "contact link", button: "", label: "contactLinkSentence", url: MakerLinks.internationalSite },
            { tag: "terms of sale", button: "buttonTermsOfUse", label: "termsOfSaleSentence", url: MakerLinks.termsOfSale }
        ]
    }

    function test_linksOpenTheirFixedAddress(data) {
        openAbout()
        if (data.button) {
            tapButton(data.button)
            tryCompare(about, "depth", 2)
        }
        // Whatever target a translation gives the anchor, the fixed address is opened.
        item(data.label).linkActivated("https://elsewhere.example.net/")
        compare(testSupport.openedUrls(), [data.url])
    }

    // The rule after a section heading ends at the right margin, where the pages' other lines
    // and boxes end, on the settings, help and about pages alike; a long heading wraps beside it.
    function test_sectionRulesEndAtTheRightMargin_data() {
        return [
            { tag: "settings", row: 6, language: 0 },
            { tag: "help", row: 8, language: 6 },
            { tag: "about", row: 9, language: 1 }
        ]
    }

    function test_sectionRulesEndAtTheRightMargin(data) {
        app.start(true)
        myApp.changeLanguage(data.language)
        try {
            app.window.width = 410
            var page = app.open(data.row)
            var rules = []
            tryVerify(function () { rules = findAll(page, "headingRule", []); return rules.length > 0 }, 3000,
                      "the page shows its headings")
            for (var i = 0; i < rules.length; ++i) {
                if (!rules[i].visible)
                    continue
                var heading = rules[i].parent
                var right = rules[i].mapToItem(null, rules[i].width, 0).x
                compare(right, app.window.width - 20, heading.text + ": the rule ends at the right margin")
                verify(rules[i].width > 0, heading.text + ": a rule is drawn")
                verify(heading.label.mapToItem(null, heading.label.width, 0).x <= rules[i].mapToItem(null, 0, 0).x,
                       heading.text + ": the rule follows the heading")
            }
        } finally {
            myApp.changeLanguage(0)
        }
    }
}
