// The application object: number parsing, the names tables, the interface language, the step
// counter, version texts, saving on quit and suspend, and what it publishes to the pages.
#include "applicationui.h"
#include "database.h"
#include "datamanager.h"
#include "favoritesmodel.h"
#include "machinemodel.h"
#include "settingsdata.h"
#include "shareutility.h"
#include "tool.h"
#include "workpiecemeasurement.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QtTest>

#include <limits>

// Exercises ApplicationUI through one shared instance made in initTestCase, with init putting the
// default locale back to US English and the interface language back to index 0 before each test
// function, so the table tests always compare English texts. Data-driven pairs (name_data, then
// name) feed rows of input and expected result to number parsing, the tool, measurement, task and
// result tables, and the language catalogues. Other tests build a fresh ApplicationUI or a small
// QML component on a local QQmlEngine to check signals, read-only properties, saving of the
// settings file and the published objects. Because the shared instance and its settings file
// outlive each test function, tests that store a changed setting set it back.
class TestApplication : public QObject
{
    Q_OBJECT

private:
    // Owned here: created in initTestCase, deleted in cleanupTestCase; tests that need untouched
    // counters or a second start build their own ApplicationUI.
    ApplicationUI *app = nullptr;

    // Taken from the data manager, so the saving tests look at the very file its save writes.
    QString settingsFile() const { return app->dataManager()->settingsFilePath(); }

private slots:
    // Runs once, after main has created QGuiApplication and set the application name, so every
    // later test sees whatever state the earlier ones left.
    void initTestCase() { app = new ApplicationUI(); }

    void cleanupTestCase()
    {
        delete app;
        app = nullptr;
    }

    // Several tests switch the default locale or the language; without this reset the name tables
    // would be compared against another catalogue.
    void init()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        app->changeLanguage(0);
    }

    // ---- numbers ----------------------------------------------------------------------------

    void toInt_data()
    {
        // toInt takes only whole decimal text that fits in int, with an optional sign and
        // surrounding blanks; a fraction, trailing letters, a group separator or 2147483648 (one
        // above the int maximum) all give 0.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("decimal") << "1.5" << 0;
        QTest::newRow("trailing letters") << "12abc" << 0;
        QTest::newRow("blanks around") << " 12 " << 12;
        QTest::newRow("negative") << "-7" << -7;
        QTest::newRow("plus sign") << "+8" << 8;
        QTest::newRow("group separator") << "1,000" << 0;
        QTest::newRow("beyond 32 bits") << "2147483648" << 0;
        QTest::newRow("largest") << "2147483647" << 2147483647;
    }

    void toInt()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(app->toInt(text), expected);
        // checkNumber holds a text to be a number only when it parses to a positive int, so "0",
        // "-7" and every failing row give false while "+8" gives true.
        QCOMPARE(app->checkNumber(text), expected > 0);
    }

    void checkNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("0") << "0" << false;
        QTest::newRow("-2") << "-2" << false;
        QTest::newRow("empty") << "" << false;
        // Rejected although its value is whole, because "2.0" does not parse as integer text.
        QTest::newRow("2.0") << "2.0" << false;
        QTest::newRow("4") << "4" << true;
    }

    void checkNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(app->checkNumber(text), expected);
    }

    void toDouble_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("wpExpected");
        const double notGiven = 9999999.0;
        // Both comma and point are decimal separators; text with two separators ("1,2,3",
        // "1.000,5") or with letters after the digits gives 0 from both conversions.
        QTest::newRow("comma") << "2,75" << 2.75 << 2.75;
        QTest::newRow("point") << "1.5" << 1.5 << 1.5;
        QTest::newRow("empty") << "" << 0.0 << notGiven;
        QTest::newRow("blank") << " " << 0.0 << 0.0;
        QTest::newRow("zero") << "0" << 0.0 << 0.0;
        QTest::newRow("two commas") << "1,2,3" << 0.0 << 0.0;
        QTest::newRow("point and comma") << "1.000,5" << 0.0 << 0.0;
        QTest::newRow("negative comma") << "-0,25" << -0.25 << -0.25;
        QTest::newRow("blanks around") << " 3,5 " << 3.5 << 3.5;
        QTest::newRow("letters") << "5mm" << 0.0 << 0.0;
    }

    void toDouble()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QFETCH(double, wpExpected);
        // Kept to check that neither conversion changes the text it is given.
        const QString original = text;
        QCOMPARE(app->toDouble(text), expected);
        QCOMPARE(app->toWpDouble(text), wpExpected);
        QCOMPARE(text, original);
    }

    void toDoubleIgnoresTheLocale()
    {
        // Under a German locale and language 1, "1.250" still reads as 1.25 and not 1250, and
        // "1.000" is no int, so the point is never taken as a group separator here.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        app->changeLanguage(1);
        QCOMPARE(app->toDouble("1.250"), 1.25);
        QCOMPARE(app->toDouble("1,25"), 1.25);
        QCOMPARE(app->toInt("1.000"), 0);
    }

    void checkInputIsGreater_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("threshold");
        QTest::addColumn<bool>("expected");
        QTest::newRow("equal") << "3" << 3.0 << true;
        QTest::newRow("just below") << "2,99" << 3.0 << false;
        QTest::newRow("empty against 0") << "" << 0.0 << true;
        QTest::newRow("invalid against 0.1") << "x" << 0.1 << false;
        QTest::newRow("above") << "10.5" << 3.0 << true;
    }

    void checkInputIsGreater()
    {
        QFETCH(QString, text);
        QFETCH(double, threshold);
        QFETCH(bool, expected);
        // checkInputIsGreater logs its outcome and the threshold as a debug line; ignoreMessage
        // expects that exact text (label, two blanks, then the number as arg formats it, 3.0
        // giving "3"), and a missing or differently worded line fails the test.
        QTest::ignoreMessage(
            QtDebugMsg,
            qPrintable(
                QStringLiteral("%1  %2").arg(expected ? "greater than:" : "lower than:").arg(threshold)));
        QCOMPARE(app->checkInputIsGreater(text, threshold), expected);
    }

    void endPointRequired_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("expected");
        // True for whole values, including 0, negatives and 1e7; false for fractions and NaN.
        QTest::newRow("5") << 5.0 << true;
        QTest::newRow("-2") << -2.0 << true;
        QTest::newRow("0") << 0.0 << true;
        QTest::newRow("0.5") << 0.5 << false;
        QTest::newRow("-0.5") << -0.5 << false;
        QTest::newRow("1e7") << 1e7 << true;
        // In double arithmetic 2.8 - 0.8 is 2 - 2^-52, one step below 2, so the expected false
        // shows that a value only near a whole number does not count.
        QTest::newRow("2.8-0.8") << 2.8 - 0.8 << false;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << false;
    }

    void endPointRequired()
    {
        QFETCH(double, value);
        QFETCH(bool, expected);
        QCOMPARE(app->endPointRequired(value), expected);
    }

    void toMeasurementId_data()
    {
        QTest::addColumn<int>("toolID");
        QTest::addColumn<int>("expected");
        // The expectations equal toolID % 100 in C++: 20113 gives 13, 40100 gives 0, 99 gives 99,
        // and -20113 gives -13 because the remainder keeps the sign of the dividend.
        QTest::newRow("20113") << 20113 << 13;
        QTest::newRow("40100") << 40100 << 0;
        QTest::newRow("20234") << 20234 << 34;
        QTest::newRow("99") << 99 << 99;
        QTest::newRow("-20113") << -20113 << -13;
    }

    void toMeasurementId()
    {
        QFETCH(int, toolID);
        QFETCH(int, expected);
        QCOMPARE(app->toMeasurementId(toolID), expected);
    }

    // ---- names ------------------------------------------------------------------------------

    void toolNames_data()
    {
        QTest::addColumn<int>("toolID");
        QTest::addColumn<QString>("expected");
        QTest::newRow("10100") << 10100 << "Drill";
        QTest::newRow("10210") << 10210 << "Tap";
        QTest::newRow("10432") << 10432 << "Step drill";
        // 20113 and 20199 give the same name, so the last two digits (the measurement id) do not
        // choose the tool; 20900, 0 and negative ids give "undefined" in lower case, unlike the
        // capitalised "Undefined" of the task and result tables.
        QTest::newRow("20113") << 20113 << "End mill";
        QTest::newRow("20199") << 20199 << "End mill";
        QTest::newRow("20221") << 20221 << "Ball nose mill";
        QTest::newRow("20423") << 20423 << "Torus mill";
        QTest::newRow("20610") << 20610 << QString::fromUtf8("Facing mill 90°");
        QTest::newRow("20810") << 20810 << "Engraving mill";
        QTest::newRow("40100") << 40100 << "KQ (Type 0)";
        QTest::newRow("40200") << 40200 << "KQ (Type 1)";
        QTest::newRow("40300") << 40300 << "KQ-H** (Type 2)";
        QTest::newRow("40400") << 40400 << "Calibrate";
        QTest::newRow("40500") << 40500 << "TC-Reference measurement";
        QTest::newRow("40600") << 40600 << "TC-Compare measurement";
        QTest::newRow("20900") << 20900 << "undefined";
        QTest::newRow("0") << 0 << "undefined";
        QTest::newRow("-20100") << -20100 << "undefined";
    }

    void toolNames()
    {
        QFETCH(int, toolID);
        QFETCH(QString, expected);
        QCOMPARE(app->getToolName(toolID), expected);
    }

    void measurementNames_data()
    {
        QTest::addColumn<int>("toolID");
        QTest::addColumn<QString>("expected");
        // Row names are the toolID % 100 values; id 0 gives an empty name rather than "undefined",
        // ids 30 to 32 share one text, and an id missing from the table (15, or -13 from a
        // negative toolID) gives "undefined".
        QTest::newRow("0") << 40100 << "";
        QTest::newRow("10") << 10110 << "Initial measurement";
        QTest::newRow("11") << 20111 << "Initial measurement L";
        QTest::newRow("12") << 20112 << "Initial measurement R";
        QTest::newRow("13") << 20113 << "Initial measurement L+R";
        QTest::newRow("20") << 10120 << "Wear measurement";
        QTest::newRow("21") << 20121 << "Wear measurement L";
        QTest::newRow("22") << 20122 << "Wear measurement R";
        QTest::newRow("23") << 20123 << "Wear measurement L+R";
        QTest::newRow("30") << 10130 << "Breakage detection";
        QTest::newRow("31") << 20131 << "Breakage detection";
        QTest::newRow("32") << 20132 << "Breakage detection";
        QTest::newRow("33") << 20133 << "Breakage detection L";
        QTest::newRow("34") << 20134 << "Breakage detection L+R";
        QTest::newRow("15") << 20115 << "undefined";
        QTest::newRow("negative") << -20113 << "undefined";
    }

    void measurementNames()
    {
        QFETCH(int, toolID);
        QFETCH(QString, expected);
        QCOMPARE(app->getMeasurementName(toolID), expected);
    }

    void taskNames_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("expected");
        // Task ids run from 50100 upward in steps of 100 in this order; "Inside width " keeps its
        // trailing blank, as the catalogue text does (the German one too, see
        // languageChangeSignals).
        const QStringList names {"Single point",
                                 "Corner in 2 axes",
                                 "Corner in 3 axes",
                                 "Inside diameter",
                                 "Inside diameter 3 measuring points",
                                 "Inside diameter with obstacle",
                                 "Outside diameter",
                                 "Outside diameter 3 measuring points",
                                 "Inside width ",
                                 "Inside width with obstacle",
                                 "Outside width",
                                 "Calibration in axes X and Y",
                                 "Calibration in Z-axis",
                                 "Protected move",
                                 "Check of availability of components"};
        // Fifteen names give the rows 50100 to 51500.
        for (int i = 0; i < names.size(); ++i)
            QTest::newRow(qPrintable(QString::number(50100 + 100 * i))) << 50100 + 100 * i << names.at(i);
        // 50150 lies between two ids and 51600 is one past the last, so both must give
        // "Undefined".
        QTest::newRow("between two tasks") << 50150 << "Undefined";
        QTest::newRow("51600") << 51600 << "Undefined";
    }

    void taskNames()
    {
        QFETCH(int, task);
        QFETCH(QString, expected);
        QCOMPARE(app->getWorkpieceMeasurementName(task), expected);
    }

    void resultValues_data()
    {
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");
        // The control index and the function (0 calibration, 1 measurement) choose the pattern:
        // base 110 for calibration and 111 for measurement at indices 0 to 5. With indices 2 and 3
        // calibration value 4 becomes +5 while measurement 4 stays +4; index 6 uses its own names
        // with a two-digit, zero-padded value.
        QTest::newRow("Fanuc measurement") << 2 << 1 << 3 << "#[#111+3]";
        QTest::newRow("Fanuc calibration 4") << 2 << 0 << 4 << "#[#110+5]";
        QTest::newRow("Mazak calibration 4") << 3 << 0 << 4 << "#[#110+5]";
        QTest::newRow("Mazak measurement 4") << 3 << 1 << 4 << "#[#111+4]";
        QTest::newRow("Brother") << 0 << 1 << 9 << "#[#111+9]";
        QTest::newRow("Mitsubishi") << 4 << 0 << 3 << "#[#110+3]";
        QTest::newRow("Fagor calibration") << 1 << 0 << 2 << "P[P110+2]";
        QTest::newRow("Okuma") << 5 << 1 << 9 << "VC[VC111+9]";
        QTest::newRow("Siemens measurement") << 6 << 1 << 3 << "VP_RES_JX3[03]";
        QTest::newRow("Siemens calibration 4") << 6 << 0 << 4 << "VP_CAL_JX3[04]";
        // Control indices outside 0 to 6 give empty text rather than a default pattern.
        QTest::newRow("beyond the list") << 7 << 1 << 3 << "";
        QTest::newRow("negative index") << -1 << 1 << 3 << "";
    }

    void resultValues()
    {
        QFETCH(int, control);
        QFETCH(int, function);
        QFETCH(int, value);
        QFETCH(QString, expected);
        QCOMPARE(app->getResultValue(control, function, value), expected);
    }

    void resultDescriptions_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("expected");
        // Calibration tasks 51200 and 51300 have descriptions for ids 0 to 4 only; 5 and -1 give
        // empty text, whereas an id out of range for other tasks gives "Undefined".
        QTest::newRow("calibration 0") << 51200 << 0 << "Calibration value X-axis";
        QTest::newRow("calibration 3") << 51300 << 3 << "Eccentricity Y-axis";
        QTest::newRow("calibration 4") << 51200 << 4 << "Calibration value Z-axis";
        QTest::newRow("calibration 5") << 51200 << 5 << "";
        QTest::newRow("calibration -1") << 51300 << -1 << "";
        // For other tasks ids 0 to 2 are positions in X, Y, Z (an edge or a centre point depending
        // on the task), 3 to 5 deviations in X to Z, 6 the measured size, 7 the deviation from the
        // set size, and 8 and 9 availability; 6 for a single point and 10 for any task give
        // "Undefined".
        QTest::newRow("edge X") << 50100 << 0 << "X-position of the edge in the active WCS";
        QTest::newRow("edge Z") << 50300 << 2 << "Z-position of the edge in the active WCS";
        QTest::newRow("centre Y") << 50400 << 1 << "Y-position of the centre point in the active WCS";
        QTest::newRow("centre of other") << 51400 << 0 << "X-position of the centre point in the active WCS";
        QTest::newRow("deviation I")
            << 50100 << 3
            << "Deviation from the transferred position or from the set value (parameter I) in X";
        QTest::newRow("deviation K")
            << 50700 << 5
            << "Deviation from the transferred position or from the set value (parameter K) in Z";
        QTest::newRow("bore") << 50600 << 6 << "Diameter of the bore";
        QTest::newRow("shaft") << 50800 << 6 << "Diameter of the shaft";
        QTest::newRow("inside width") << 51000 << 6 << "Inside width";
        QTest::newRow("outside width") << 51100 << 6 << "Outside width";
        QTest::newRow("6 of a point") << 50100 << 6 << "Undefined";
        QTest::newRow("width deviation") << 50900 << 7 << "Deviation from set width";
        QTest::newRow("diameter deviation") << 50400 << 7 << "Deviation from the set diameter";
        QTest::newRow("available") << 51500 << 8 << "Component available";
        QTest::newRow("not available") << 51500 << 9 << "Component not available";
        QTest::newRow("10") << 50100 << 10 << "Undefined";
    }

    void resultDescriptions()
    {
        QFETCH(int, task);
        QFETCH(int, id);
        QFETCH(QString, expected);
        QCOMPARE(app->getResultDescription(task, id), expected);
    }

    // ---- language ---------------------------------------------------------------------------

    void everyCatalogueTranslates_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("drill");
        QTest::addColumn<QString>("undefinedTask");
        // Indices 0 to 13 each load their own catalogue; 14 and -5 fall back to English.
        QTest::newRow("en") << 0 << "Drill"
                            << "Undefined";
        QTest::newRow("de") << 1 << "Bohrer"
                            << "Undefiniert";
        QTest::newRow("it") << 2 << "Punta"
                            << "Non definito";
        QTest::newRow("es") << 3 << "Broca"
                            << "Indefinido";
        QTest::newRow("cz") << 4 << QString::fromUtf8("Vrták") << QString::fromUtf8("Nedefinováno");
        QTest::newRow("hu") << 5 << QString::fromUtf8("Fúró") << QString::fromUtf8("Nem definiált");
        QTest::newRow("jp") << 6 << QString::fromUtf8("ドリル") << QString::fromUtf8("未定義");
        QTest::newRow("kr") << 7 << QString::fromUtf8("드릴") << QString::fromUtf8("정의되지 않음");
        QTest::newRow("ro") << 8 << "Burghiu"
                            << "Nedefinit";
        QTest::newRow("ru") << 9 << QString::fromUtf8("Сверло") << QString::fromUtf8("Не определено");
        QTest::newRow("sk") << 10 << QString::fromUtf8("Vrták") << QString::fromUtf8("Nedefinované");
        QTest::newRow("pl") << 11 << QString::fromUtf8("Wiertło") << QString::fromUtf8("Niezdefiniowane");
        QTest::newRow("pt") << 12 << "Broca"
                            << "Indefinido";
        QTest::newRow("zh") << 13 << QString::fromUtf8("钻头") << QString::fromUtf8("未定义");
        QTest::newRow("14 is English") << 14 << "Drill"
                                       << "Undefined";
        QTest::newRow("-5 is English") << -5 << "Drill"
                                       << "Undefined";
    }

    void everyCatalogueTranslates()
    {
        QFETCH(int, language);
        QFETCH(QString, drill);
        QFETCH(QString, undefinedTask);
        app->changeLanguage(language);
        // The stored language is the index given even when it has no catalogue, as the 14 and -5
        // rows show.
        QCOMPARE(app->dataManager()->settingsData()->language(), language);
        QCOMPARE(app->getToolName(10100), drill);
        // 1 is not a task id, so this returns the catalogue's "Undefined" text.
        QCOMPARE(app->getWorkpieceMeasurementName(1), undefinedTask);
        // translation is an empty but non-null string: appended to a text in QML it adds nothing,
        // yet as a notified property it makes bindings re-evaluate on a language change.
        QCOMPARE(app->translation(), QStringLiteral(""));
        QVERIFY(!app->translation().isNull());
        // Texts that are not translated stay as they are.
        QCOMPARE(app->getResultValue(2, 1, 3), QStringLiteral("#[#111+3]"));
        QCOMPARE(app->getVersionString(), QStringLiteral("2.0.9"));
        QCOMPARE(app->getBuildNumber(), QStringLiteral("1292"));
    }

    void languageChangeSignals()
    {
        SettingsData *settings = app->dataManager()->settingsData();
        QSignalSpy translation(app, &ApplicationUI::translationChanged);
        QSignalSpy language(settings, &SettingsData::languageChanged);
        // init left language 0, so this first call is a real change and both signals fire once.
        app->changeLanguage(1);
        QCOMPARE(translation.count(), 1);
        QCOMPARE(language.count(), 1);
        QCOMPARE(app->getMeasurementName(20134), QString::fromUtf8("Bruchkontrolle L+R"));
        QCOMPARE(app->getWorkpieceMeasurementName(50900), QStringLiteral("Innenbreite "));
        // Calling again with the same index emits translationChanged again but not
        // languageChanged, so the settings signal only follows a changed stored value.
        app->changeLanguage(1);
        QCOMPARE(translation.count(), 2);
        QCOMPARE(language.count(), 1);
        QCOMPARE(settings->language(), 1);
    }

    void pageTextsFollowTheLanguage()
    {
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("myApp"), app);
        QQmlComponent component(&engine);
        // The binding reads myApp.translation only so that translationChanged re-evaluates it; a
        // bare method call like getToolName would not be tracked, and the text would stay English
        // after the switch.
        component.setData("import QtQml 2.15\n"
                          "QtObject { property string tool: myApp.getToolName(20100) + myApp.translation }",
                          QUrl());
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("tool").toString(), QStringLiteral("End mill"));
        app->changeLanguage(9);
        QCOMPARE(object->property("tool").toString(), QString::fromUtf8("Концевая фреза"));
        app->changeLanguage(0);
        QCOMPARE(object->property("tool").toString(), QStringLiteral("End mill"));
    }

    void systemLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("drill");
        QTest::addColumn<int>("stored");
        // Language -1 follows the system locale: a locale with a catalogue loads it and -1 stays
        // stored, matched by language alone as the Austrian and Brazilian rows show; a locale
        // without one loads English and stores 0.
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "Bohrer" << -1;
        QTest::newRow("Austrian German") << QLocale(QLocale::German, QLocale::Austria) << "Bohrer" << -1;
        QTest::newRow("Brazilian Portuguese")
            << QLocale(QLocale::Portuguese, QLocale::Brazil) << "Broca" << -1;
        QTest::newRow("Czech") << QLocale(QLocale::Czech, QLocale::CzechRepublic)
                               << QString::fromUtf8("Vrták") << -1;
        QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan) << QString::fromUtf8("ドリル")
                                  << -1;
        QTest::newRow("Korean") << QLocale(QLocale::Korean, QLocale::SouthKorea) << QString::fromUtf8("드릴")
                                << -1;
        QTest::newRow("Swahili has none") << QLocale(QLocale::Swahili, QLocale::Kenya) << "Drill" << 0;
        QTest::newRow("Danish has none") << QLocale(QLocale::Danish, QLocale::Denmark) << "Drill" << 0;
    }

    void systemLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, drill);
        QFETCH(int, stored);
        // Starting from German makes the Swahili and Danish rows prove a real fall back to English
        // rather than a catalogue left over from before.
        app->changeLanguage(1);
        QLocale::setDefault(locale);
        if (stored == 0) {
            // The expected debug texts must match the logged lines exactly, with locale.name()
            // giving forms such as "de_DE".
            QTest::ignoreMessage(
                QtDebugMsg,
                qPrintable(QStringLiteral("System language \"%1\" detected. No translation file found!")
                               .arg(locale.name())));
            QTest::ignoreMessage(QtDebugMsg, "Load default language (EN)");
        } else {
            QTest::ignoreMessage(
                QtDebugMsg,
                qPrintable(QStringLiteral("System language \"%1\" detected and sucessfully loaded!")
                               .arg(locale.name())));
        }
        app->changeLanguage(-1);
        QCOMPARE(app->getToolName(10100), drill);
        QCOMPARE(app->dataManager()->settingsData()->language(), stored);
    }

    // ---- step counter, machine type, version --------------------------------------------------

    void stepCounterSignalsEveryCall()
    {
        // A fresh object, so the counters start at 0 whatever the shared instance holds.
        ApplicationUI fresh;
        QCOMPARE(fresh.currentStepNr(), 0);
        QCOMPARE(fresh.maxStepNr(), 0);
        QCOMPARE(fresh.property("currentStepNr").toInt(), 0);
        QSignalSpy current(&fresh, &ApplicationUI::currentStepNrChanged);
        QSignalSpy max(&fresh, &ApplicationUI::maxStepNrChanged);
        fresh.setCurrentStepNr(2);
        fresh.setCurrentStepNr(2);
        fresh.setMaxStepNr(5);
        fresh.setMaxStepNr(5);
        fresh.setMaxStepNr(4);
        // Both setters signal on every call, even with an unchanged value: two calls with 2 give
        // two signals, and 5, 5, 4 give three.
        QCOMPARE(current.count(), 2);
        QCOMPARE(max.count(), 3);
        QCOMPARE(fresh.property("currentStepNr").toInt(), 2);
        QCOMPARE(fresh.property("maxStepNr").toInt(), 4);
        // Neither is writable from the pages.
        QVERIFY(!fresh.setProperty("maxStepNr", 9));
        QVERIFY(!fresh.setProperty("translation", "x"));
        QCOMPARE(fresh.maxStepNr(), 4);

        QCOMPARE(fresh.getMachineTypeIndex(), 0);
        fresh.setMachineTypeIndex(1);
        QCOMPARE(fresh.getMachineTypeIndex(), 1);
        // The pixel ratio needs the QGuiApplication created in main.
        QVERIFY(fresh.getDevicePixelRatio() > 0.0);
    }

    // ---- saving -----------------------------------------------------------------------------

    void savesOnlyOnSuspendAndQuit()
    {
        // Removing the file first means its presence afterwards proves that this state change
        // saved it.
        QFile::remove(settingsFile());
        // A changed value, so the file written on quit can be checked for it.
        app->dataManager()->settingsData()->setIndexOfMeasurement(1);
        for (Qt::ApplicationState state :
             {Qt::ApplicationHidden, Qt::ApplicationInactive, Qt::ApplicationActive}) {
            app->onApplicationStateChanged(state);
            QVERIFY(!QFile::exists(settingsFile()));
        }
        QTest::ignoreMessage(QtDebugMsg, "STATE changed into:  Qt::ApplicationSuspended");
        QTest::ignoreMessage(QtDebugMsg, "DataManager save the SettingsData");
        app->onApplicationStateChanged(Qt::ApplicationSuspended);
        QVERIFY(QFile::exists(settingsFile()));

        QFile::remove(settingsFile());
        QTest::ignoreMessage(QtDebugMsg, "On About to QUIT Signal received");
        QTest::ignoreMessage(QtDebugMsg, "DataManager save the SettingsData");
        app->onAboutToQuit();
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The match depends on the exact spacing of the written JSON, one blank after the colon.
        QVERIFY(file.readAll().contains("\"indexOfMeasurement\": 1"));
        // Set back so later tests and the settings file start from measurement index 0.
        app->dataManager()->settingsData()->setIndexOfMeasurement(0);

        QFile::remove(settingsFile());
        // startCaching also writes the settings file.
        app->startCaching();
        QVERIFY(QFile::exists(settingsFile()));
    }

    void storedLanguageIsAppliedAtStart()
    {
        app->changeLanguage(3);
        app->onAboutToQuit();
        // Constructed after the quit save, so it reads language 3 from the file and loads its
        // catalogue in its constructor.
        ApplicationUI second;
        QCOMPARE(second.dataManager()->settingsData()->language(), 3);
        QCOMPARE(second.getToolName(10100), QStringLiteral("Broca"));
        // Stored as 0 again so later tests and later runs start in English.
        app->changeLanguage(0);
        app->onAboutToQuit();
    }

    // ---- what the pages see -----------------------------------------------------------------

    void publishedObjects()
    {
        QQmlEngine engine;
        QQmlContext *context = engine.rootContext();
        // The test checks eight names, each bound to the very object its accessor returns, not to
        // a copy.
        app->addContextProperty(context);
        const QList<QPair<const char *, QObject *>> expected {
            {"dataManager", app->dataManager()},       {"database", app->dataBase()},
            {"shareUtil", app->shareUtility()},        {"machineModel", app->machineModel()},
            {"favoritesModel", app->favoritesModel()}, {"toolLaser", app->toolLaser()},
            {"toolZProbe", app->toolZProbe()},         {"workpieceMeasurement", app->workpieceMeasurement()},
        };
        for (const auto &entry : expected) {
            QObject *published = context->contextProperty(QLatin1String(entry.first)).value<QObject *>();
            QVERIFY2(published, entry.first);
            QCOMPARE(published, entry.second);
        }
        // The laser and the Z probe are two distinct tool objects, both starting with control
        // index -1 like the workpiece measurement.
        QVERIFY(app->toolLaser() != app->toolZProbe());
        // The laser tool, database and favourites model are children of the application object;
        // the share utility has no parent.
        QCOMPARE(app->toolLaser()->parent(), app);
        QCOMPARE(app->dataBase()->parent(), app);
        QCOMPARE(app->favoritesModel()->parent(), app);
        QCOMPARE(app->shareUtility()->parent(), nullptr);
        QCOMPARE(app->toolLaser()->getControlIndex(), -1);
        QCOMPARE(app->workpieceMeasurement()->getControlIndex(), -1);
    }

    void pagesReachTheServices()
    {
        QQmlEngine engine;
        engine.rootContext()->setContextProperty(QStringLiteral("myApp"), app);
        // Set up as the entry point does it: myApp plus the services, with SettingsData and
        // StatusBar reachable through the two imported modules.
        app->addContextProperty(engine.rootContext());
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick 2.15\n"
            "import Vandrel.Settings 1.0\n"
            "import StatusBar 1.0\n"
            "Item {\n"
            "    property SettingsData settings: dataManager.settingsData()\n"
            "    property int unit: settings.indexOfMeasurement\n"
            "    property StatusBar bar: StatusBar { theme: StatusBar.Dark; color: \"#123456\" }\n"
            "    property bool barAvailable: bar.available\n"
            "    property int favorites: favoritesModel.rowCount()\n"
            "    property int machines: machineModel.rowCount()\n"
            "    property bool found: database.searchContent(0, 20113, 5, 1, 0, 0, 0, 0, 0, 0)\n"
            "    property int favoriteId: database.getFavoriteID()\n"
            "    property int mode: toolZProbe.getMeasuringMode(20834)\n"
            "    property string wcs: workpieceMeasurement.getCorrectWCSNr(\"G55\")\n"
            "    property double notGiven: myApp.toWpDouble(\"\")\n"
            "    property int step: myApp.maxStepNr\n"
            "    function share(text) { shareUtil.share(\"\", text) }\n"
            "}\n",
            QUrl());
        QScopedPointer<QObject> page(component.create());
        QVERIFY2(page, qPrintable(component.errorString()));
        // The unit binding follows setIndexOfMeasurement through the settings signal, and the test
        // puts the value back to 0.
        QCOMPARE(page->property("unit").toInt(), 0);
        app->dataManager()->settingsData()->setIndexOfMeasurement(1);
        QCOMPARE(page->property("unit").toInt(), 1);
        app->dataManager()->settingsData()->setIndexOfMeasurement(0);
        QCOMPARE(page->property("barAvailable").toBool(), false);
        // The zero counts, the failed search and favourite id -1 expect the run to start with no
        // favourites, machines or matching database content.
        QCOMPARE(page->property("favorites").toInt(), 0);
        QCOMPARE(page->property("machines").toInt(), 0);
        QCOMPARE(page->property("found").toBool(), false);
        QCOMPARE(page->property("favoriteId").toInt(), -1);
        QCOMPARE(page->property("mode").toInt(), 2);
        QCOMPARE(page->property("wcs").toString(), QStringLiteral("55"));
        // The not-given value of toWpDouble reaches QML unchanged as a double.
        QCOMPARE(page->property("notGiven").toDouble(), 9999999.0);
        // maxStepNr is notified, so the page's step binding picks up 3.
        app->setMaxStepNr(3);
        QCOMPARE(page->property("step").toInt(), 3);
        // QML function arguments are untyped, so the text is passed as a QVariant; with an empty
        // first argument the test expects share to leave the text on the clipboard.
        QMetaObject::invokeMethod(page.data(), "share", Q_ARG(QVariant, QStringLiteral("G65 P9603 H1.")));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("G65 P9603 H1."));
    }
};

int main(int argc, char *argv[])
{
    // A QGuiApplication is needed for the clipboard, the QML engines and the pixel ratio.
    QGuiApplication app(argc, argv);
    // Set before qExec, which runs initTestCase, so the ApplicationUI made there already sees this
    // name.
    QCoreApplication::setApplicationName(QStringLiteral("tarnwick"));
    TestApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_application.moc"
