// The fourteen translation catalogues against the texts the program really shows, and the glyphs
// the window needs to show the Japanese, Korean and Chinese ones.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextLayout>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Checks the program's translation catalogues against the texts its sources actually show, and
// checks that the window font can show the Japanese, Korean and Chinese translations. initTestCase
// runs lupdate over the qml and app sources once and keeps the extracted messages in m_shown; each
// later test reads the .ts files of one or all languages through catalogue(), which merges every
// area's file of a language. Messages are matched across files by key(), so context and source
// together identify a text. The data tables in the anonymous namespace list the accepted
// exceptions: texts that may equal their English source, English readings of misspelt sources, and
// the patterns that show a text bypassing qsTr().
const QStringList kLanguages = {"cz", "de", "en", "es", "hu", "it", "jp",
                                "kr", "pl", "pt", "ro", "ru", "sk", "zh"};

// One translation entry as read from a .ts file, tagged with the context it sits in and the file
// it came from, so that failures can name both.
struct Message
{
    // Text of the enclosing context's name element, shared by every message in that context.
    QString context;
    // The English text as written in the code; together with context it forms the lookup key.
    QString source;
    // Empty when the catalogue holds no translation yet.
    QString translation;
    QString type; // "unfinished", "obsolete", "vanished" or empty
    // Path of the .ts file, used in failure lines and to derive the area folder.
    QString file;
};

// Every message of one .ts file.
QList<Message> readCatalogue(const QString &path, QString *error)
{
    // Messages are appended only when their translation element is reached, so a message without a
    // translation element is never returned.
    QList<Message> messages;
    QFile file(path);
    // On an unreadable file the error is set and an empty list returned; callers pass an empty
    // string and test it with isEmpty().
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(path);
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message current;
    // Only start elements matter; name, source and translation are read by readElementText, which
    // consumes up to their end tags.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("context")) {
            // Reset so that a context lacking a name element does not inherit the previous one's.
            context.clear();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // A fresh Message per message element keeps a missing source from carrying over the
            // previous message's.
            current = Message();
            current.context = context;
            current.file = path;
        } else if (name == QLatin1String("source")) {
            current.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            current.type = xml.attributes().value(QLatin1String("type")).toString();
            // IncludeChildElements concatenates the text of child elements such as numerus forms
            // instead of stopping with an error.
            current.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            messages.append(current);
        }
    }
    // A parse error stops the loop early; the messages read so far are still returned alongside
    // the error.
    if (xml.hasError())
        *error = QStringLiteral("%1: %2 (line %3)").arg(path, xml.errorString()).arg(xml.lineNumber());
    return messages;
}

QString key(const Message &m)
{
    // The unit separator keeps keys distinct: context "ab" with source "c" and context "a" with
    // source "bc" would both give "abc" if joined directly.
    return m.context + QChar(0x1f) + m.source;
}

bool isStale(const Message &m)
{
    // Obsolete and vanished messages are no longer shown, so every check ignores them.
    return m.type == QLatin1String("obsolete") || m.type == QLatin1String("vanished");
}

// Texts that read in a language as they do in English: names, and words, abbreviations and
// lines the language writes alike. Any other translation equal to its English source is a text
// someone forgot to translate.
const QHash<QString, QStringList> kSameAsEnglish = {
    {"*", {"Raylance", "Tensorflow"}},
    {"cz", {"E-mail*: ", "Fax: +49 0000 00000-99", "Tolerance [%1]: "}},
    {"de",
     {"Build: %1", "Fax: +49 0000 00000-99", "Name*", "Name: %1", "Nr", "Nr: %1", "Ok", "Radius",
      "Radius [%1]: ", "System", "Version: %1"}},
    {"es", {"Control*", "Control: %1", "Fax: +49 0000 00000-99", "General"}},
    {"hu", {"E-mail*: ", "Fax: +49 0000 00000-99"}},
    {"it", {"E-mail*: ", "Fax: +49 0000 00000-99", "Home", "Ok", "Privacy"}},
    // the rights notice is customarily kept in English there
    {"kr", {"© %1 Vandrel Messtechnik GmbH. All rights reserved."}},
    {"pl", {"E-mail*: ", "Nr", "Nr: %1", "System"}},
    {"pt", {"E-mail*: ", "Fax: +49 0000 00000-99", "Ok"}},
    {"ro", {"Accept", "Contact", "E-mail*: ", "Fax: +49 0000 00000-99", "General", "Inch", "Metric"}},
    {"sk", {"E-mail*: ", "Fax: +49 0000 00000-99"}},
};

// Ways a shown text can pass the catalogue by, so that every language shows it in English.
struct BypassRule
{
    // Description printed with each offending line.
    const char *what;
    // Matched against one trimmed source line at a time.
    QRegularExpression pattern;
};

const QList<BypassRule> &bypassRules()
{
    // Built once on first call. Rule one flags qsTr( unless a complete double-quoted literal
    // follows and then a comma or closing parenthesis, so qsTr("Name %1".arg(n)) is flagged
    // because a dot follows the literal. Rules three and four need two words of at least two
    // letters with a non-letter between them: placeholderText: "Enter name" is flagged, while "OK"
    // is not. Rule four lets a literal joined with + pass.
    static const QList<BypassRule> rules = {
        // lupdate takes only a lone literal; qsTr("Name %1".arg(n)) looks up "Name 1"
        {"translated text that is no lone literal",
         QRegularExpression(QStringLiteral("\\bqsTr\\(\\s*(?!\"(?:[^\"\\\\]|\\\\.)*\"\\s*[,)])"))},
        {"message popup given a bare literal",
         QRegularExpression(QStringLiteral("\\bshow(?:Toast|Error|Successful|Info)\\(\\s*[\"']"))},
        {"text property bound to a bare English phrase",
         QRegularExpression(QStringLiteral("\\b\\w*(?:Text|Message)\\s*:\\s*\"[^\"]*[A-Za-z]{2,}[^\"A-Za-z]+[A-Za-z]{2,}"))},
        // a phrase a function returns, alone or as the first choice of a condition; a call text is
        // returned joined to its numbers ("TCH PROBE " + n)
        {"bare English phrase returned from a function",
         QRegularExpression(QStringLiteral(
             "\\breturn\\s+(?:[^\"(;{]*\\?\\s*)?\"[^\"]*[A-Za-z]{2,}[^\"A-Za-z]+[A-Za-z]{2,}[^\"]*\"(?!\\s*\\+)"))},
    };
    // Returned by reference to the static, so the regular expressions are compiled only once.
    return rules;
}

// English as the English catalogue must read it where the source text itself is misspelt (or
// written as English does not write it, "Ok"): the sources are the catalogue keys and stay as
// they are.
struct EnglishReading
{
    // Context name as it appears in the English catalogue.
    const char *context;
    // The source text exactly as written in the code, misspelling included, because it is the
    // lookup key.
    const char *source;
    // What the English catalogue's translation must read.
    const char *english;
};

// Each entry must exist in the English catalogue, non-stale, with exactly this translation; a
// source changed in the code without updating this table fails the test as missing.
const EnglishReading kEnglishCorrections[] = {
    {"TouchProbeViews", "Auxilary", "Auxiliary"},
    {"TouchProbeViews", "Auxilary functions selection", "Auxiliary functions selection"},
    {"TouchProbeAuxilaryFunctionsSelectionPage", "Auxilary functions", "Auxiliary functions"},
    {"TouchProbeAuxilaryFunctionsSelectionPage", "Please select a auxilary function",
     "Please select an auxiliary function"},
    {"TouchProbeInputAuxilaryFunctionsPage", "Input auxilary functions", "Input auxiliary functions"},
    {"LaserInputInitialMeasurementPage", "Input for intial %1 measurement", "Input for initial %1 measurement"},
    {"HelpPage",
     "The third step is to selected the kind of measurement to be carried out: Initial or wear measurement or "
     "breakage detection.",
     "The third step is to select the kind of measurement to be carried out: Initial or wear measurement or "
     "breakage detection."},
    {"HelpPage",
     "The third step is to select the kind of measurement to be carried out: workoffset or measurement in "
     "production process.",
     "The third step is to select the kind of measurement to be carried out: work offset or measurement in "
     "production process."},
    {"TouchProbeMeasurementSelectionPage", "Workoffset", "Work offset"},
    {"TouchProbeInputReferencingPage", "Input workoffset", "Input work offset"},
    {"TouchProbeInputReferencingPage", "Workoffset: %1", "Work offset: %1"},
    {"TouchProbeCyclePage", "workoffset", "work offset"},
    {"CyclePageFrame", "You haven't select a default control in settings!",
     "You haven't selected a default control in settings!"},
    {"CyclePageFrame", "Ok", "OK"},
};

} // namespace

// Qt Test slots run in declaration order; initTestCase fills m_shown before the tests that use it.
class TestCatalogues : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyShownTextIsTranslated_data();
    void everyShownTextIsTranslated();
    void noCatalogueHoldsUnfinishedMessages_data();
    void noCatalogueHoldsUnfinishedMessages();
    void translationsKeepPlaceholdersAndAgree_data();
    void translationsKeepPlaceholdersAndAgree();
    void everyCatalogueSitsInTheAreaOfItsTexts();
    void noShownTextBypassesTheCatalogue();
    void translationsDifferFromTheEnglish_data();
    void translationsDifferFromTheEnglish();
    void englishReadsCorrectedWhereTheSourceIsMisspelt();
    void windowFontFallsBackToCjkGlyphs_data();
    void windowFontFallsBackToCjkGlyphs();

private:
    QList<Message> catalogue(const QString &language);

    // Holds the extracted shown.ts; it must stay alive for the whole run, so it is a member rather
    // than a local.
    QTemporaryDir m_tmp;
    QList<Message> m_shown; // what lupdate finds in the sources
};

void TestCatalogues::initTestCase()
{
    // A failed temporary directory would give lupdate an unusable output path.
    QVERIFY(m_tmp.isValid());
    const QString extracted = m_tmp.filePath(QStringLiteral("shown.ts"));
    QProcess lupdate;
    // Merged channels let the failure message include both lupdate's output and its errors.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // -locations none leaves file and line references out of the extracted catalogue; only context
    // and source are compared.
    lupdate.start(QStringLiteral(TARNWICK_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-extensions"), QStringLiteral("qml,js,cpp,h"),
                   QStringLiteral(TARNWICK_SOURCE_DIR "/qml"), QStringLiteral(TARNWICK_SOURCE_DIR "/app"),
                   QStringLiteral("-ts"), extracted});
    // The two-minute limit stops a hung lupdate from blocking the run.
    QVERIFY2(lupdate.waitForFinished(120000), "lupdate finishes");
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());
    QString error;
    m_shown = readCatalogue(extracted, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // A small count means lupdate ran but scanned the wrong folders, which would let every later
    // check pass vacuously.
    QVERIFY2(m_shown.size() > 100, "lupdate finds the texts of the pages");
}

// All messages of one language, merged from the catalogue files of every area.
QList<Message> TestCatalogues::catalogue(const QString &language)
{
    // Files of the same name in several area subfolders are concatenated in directory order, so
    // duplicates across areas are kept for the agreement check.
    QList<Message> all;
    const QString fileName = QStringLiteral("tarnwick_%1.ts").arg(language);
    QDirIterator it(QStringLiteral(TARNWICK_SOURCE_DIR "/translations"), {fileName}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QString error;
        all += readCatalogue(it.next(), &error);
        // A broken file only warns here; its readable messages still count, and the tests report
        // what is missing.
        if (!error.isEmpty())
            qWarning("%s", qPrintable(error));
    }
    return all;
}

// One data row per language, including English; the other per-language tests reuse these rows.
void TestCatalogues::everyShownTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

// A text a page shows without its translation in one language fails here, with the context and
// the source named.
void TestCatalogues::everyShownTextIsTranslated()
{
    QFETCH(QString, language);
    // Only usable translations go in: not stale, not unfinished and not empty; a later duplicate
    // key overwrites an earlier one.
    QHash<QString, Message> translated;
    for (const Message &m : catalogue(language))
        if (!isStale(m) && m.type != QLatin1String("unfinished") && !m.translation.isEmpty())
            translated.insert(key(m), m);

    QStringList missing;
    // Extracted messages with an empty source are skipped, since there is no text to translate.
    for (const Message &m : qAsConst(m_shown))
        if (!m.source.isEmpty() && !translated.contains(key(m)))
            missing
                << QStringLiteral("  tarnwick_%1.ts: context %2: \"%3\"").arg(language, m.context, m.source);
    for (const QString &line : qAsConst(missing))
        qWarning("without a translation:%s", qPrintable(line));
    // Every missing text is listed before the single verdict, so one run reports them all.
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("%1 texts without a translation (listed above)").arg(missing.size())));
}

void TestCatalogues::noCatalogueHoldsUnfinishedMessages_data()
{
    everyShownTextIsTranslated_data();
}

void TestCatalogues::noCatalogueHoldsUnfinishedMessages()
{
    QFETCH(QString, language);
    const QList<Message> messages = catalogue(language);
    // An empty result means the language's files were not found at all, which would otherwise pass
    // trivially.
    QVERIFY2(!messages.isEmpty(), qPrintable(language));
    QStringList open;
    // Stale entries may stay unfinished; any live entry that is unfinished or empty is reported.
    for (const Message &m : messages)
        if (!isStale(m) && (m.type == QLatin1String("unfinished") || m.translation.isEmpty()))
            open << QStringLiteral("  %1: context %2: \"%3\"").arg(m.file, m.context, m.source);
    for (const QString &line : qAsConst(open))
        qWarning("unfinished or empty:%s", qPrintable(line));
    QVERIFY2(open.isEmpty(),
             qPrintable(QStringLiteral("%1 unfinished or empty messages (listed above)").arg(open.size())));
}

void TestCatalogues::translationsKeepPlaceholdersAndAgree_data()
{
    everyShownTextIsTranslated_data();
}

// A translation that drops or adds a %1 loses a value (a unit, a name) or shows the code; one text
// translated two ways in two files of a language gives whichever file lrelease reads last.
void TestCatalogues::translationsKeepPlaceholdersAndAgree()
{
    QFETCH(QString, language);
    // Matches a percent sign and one digit, so %1 and %2 are told apart; the list is sorted, so a
    // translation may reorder "%1 of %2" as "%2 ... %1" and still agree.
    static const QRegularExpression placeholder(QStringLiteral("%\\d"));
    const auto placeholders = [](const QString &text) {
        QStringList found;
        auto it = placeholder.globalMatch(text);
        while (it.hasNext())
            found << it.next().captured();
        found.sort();
        return found;
    };
    QStringList faults;
    QHash<QString, Message> seen;
    for (const Message &m : catalogue(language)) {
        // Unfinished messages are covered by their own test and would only add noise here.
        if (isStale(m) || m.type == QLatin1String("unfinished"))
            continue;
        if (placeholders(m.source) != placeholders(m.translation))
            faults << QStringLiteral("  %1: context %2: \"%3\" -> \"%4\" (placeholders differ)")
                          .arg(m.file, m.context, m.source, m.translation);
        // Compared with the last entry seen under the same key, so three differing copies give two
        // fault lines.
        const auto other = seen.constFind(key(m));
        if (other != seen.constEnd() && other->translation != m.translation)
            faults << QStringLiteral("  %1 and %2: context %3: \"%4\" translated two ways")
                          .arg(other->file, m.file, m.context, m.source);
        seen.insert(key(m), m);
    }
    for (const QString &line : qAsConst(faults))
        qWarning("%s", qPrintable(line));
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 faulty messages (listed above)").arg(faults.size())));
}

// translations/<area>/ holds the texts of the files in qml/<area>/ (the window's own, main.qml, with
// the shell; the native core's with app), so that lupdate run on one folder keeps its catalogue whole.
void TestCatalogues::everyCatalogueSitsInTheAreaOfItsTexts()
{
    // Keyed by file name without extension, which is the context name lupdate gives QML and JS
    // texts.
    QHash<QString, QString> areaOf; // page or library name -> its folder under qml/
    QDirIterator sources(QStringLiteral(TARNWICK_SOURCE_DIR "/qml"),
                         {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                         QDirIterator::Subdirectories);
    while (sources.hasNext()) {
        const QFileInfo info(sources.next());
        const QString folder = info.dir().dirName();
        // Files directly in qml/ have the folder name "qml" and belong with the shell catalogue; a
        // repeated base name keeps the last folder found.
        areaOf.insert(info.completeBaseName(),
                      folder == QLatin1String("qml") ? QStringLiteral("shell") : folder);
    }
    // Guards against a wrong source path emptying the map and sending every context to app.
    QVERIFY(areaOf.size() > 100);

    QStringList misplaced;
    for (const QString &language : kLanguages) {
        for (const Message &m : catalogue(language)) {
            // The area is the name of the folder holding the .ts file.
            const QString area = QFileInfo(m.file).dir().dirName();
            // A context with no QML or JS file of that name comes from the native code and belongs
            // with app.
            const QString expected = areaOf.value(m.context, QStringLiteral("app"));
            if (area != expected)
                misplaced << QStringLiteral("  %1: context %2 belongs in translations/%3/")
                                 .arg(m.file, m.context, expected);
        }
    }
    // Every message of a misplaced context yields the same line, so each file and context is
    // reported once.
    misplaced.removeDuplicates();
    for (const QString &line : qAsConst(misplaced))
        qWarning("%s", qPrintable(line));
    QVERIFY2(
        misplaced.isEmpty(),
        qPrintable(QStringLiteral("%1 contexts outside their area (listed above)").arg(misplaced.size())));
}

// A text shown without passing qsTr() never reaches lupdate, so the checks above cannot see it.
void TestCatalogues::noShownTextBypassesTheCatalogue()
{
    QStringList faults;
    // Scans only QML and JS files under qml/; native sources are not checked here.
    QDirIterator sources(QStringLiteral(TARNWICK_SOURCE_DIR "/qml"),
                         {QStringLiteral("*.qml"), QStringLiteral("*.js")}, QDir::Files,
                         QDirIterator::Subdirectories);
    int files = 0;
    while (sources.hasNext()) {
        QFile file(sources.next());
        QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(file.fileName()));
        ++files;
        // Lines are checked one by one, so a call or literal spread over several lines escapes the
        // patterns.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            const QString code = lines.at(i).trimmed();
            // Only lines that begin with // are skipped; a trailing comment on a code line is
            // still matched.
            if (code.startsWith(QLatin1String("//")))
                continue;
            // A line matching several rules is reported once per rule.
            for (const BypassRule &rule : bypassRules())
                if (rule.pattern.match(code).hasMatch())
                    faults << QStringLiteral("  %1:%2: %3: %4")
                                  .arg(QDir(QStringLiteral(TARNWICK_SOURCE_DIR)).relativeFilePath(file.fileName()))
                                  .arg(i + 1)
                                  .arg(QLatin1String(rule.what), code);
        }
    }
    // Same vacuity guard as above, counted over files that were opened.
    QVERIFY(files > 100);
    for (const QString &line : qAsConst(faults))
        qWarning("%s", qPrintable(line));
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 texts shown past the catalogue (listed above)").arg(faults.size())));
}

void TestCatalogues::translationsDifferFromTheEnglish_data()
{
    QTest::addColumn<QString>("language");
    // English is left out because its translations may equal their sources.
    for (const QString &language : kLanguages)
        if (language != QLatin1String("en"))
            QTest::newRow(qPrintable(language)) << language;
}

// A source copied as its own translation passes as finished, yet the user reads English.
void TestCatalogues::translationsDifferFromTheEnglish()
{
    QFETCH(QString, language);
    // The "*" entries apply to every language and are added to the language's own list; a language
    // without an entry gets an empty list.
    const QStringList alike = kSameAsEnglish.value(QStringLiteral("*")) + kSameAsEnglish.value(language);
    QStringList copies;
    // Unfinished messages are not excluded, so a source copied into an unfinished translation is
    // also reported.
    for (const Message &m : catalogue(language))
        if (!isStale(m) && m.translation == m.source && !alike.contains(m.source))
            copies << QStringLiteral("  %1: context %2: \"%3\"").arg(m.file, m.context, m.source);
    for (const QString &line : qAsConst(copies))
        qWarning("left in English:%s", qPrintable(line));
    QVERIFY2(copies.isEmpty(),
             qPrintable(QStringLiteral("%1 texts left in English (listed above)").arg(copies.size())));
}

void TestCatalogues::englishReadsCorrectedWhereTheSourceIsMisspelt()
{
    QHash<QString, QString> english;
    // A later file's entry for the same key overwrites an earlier one.
    for (const Message &m : catalogue(QStringLiteral("en")))
        if (!isStale(m))
            english.insert(key(m), m.translation);
    for (const EnglishReading &r : kEnglishCorrections) {
        // Aggregate initialisation fills context and source in field order and leaves the rest
        // empty, enough for key().
        const Message m{QLatin1String(r.context), QString::fromUtf8(r.source), {}, {}, {}};
        QVERIFY2(english.contains(key(m)), qPrintable(QStringLiteral("context %1: \"%2\" is not in the English "
                                                                     "catalogue")
                                                          .arg(m.context, m.source)));
        // QCOMPARE stops at the first mismatch and shows both texts.
        QCOMPARE(english.value(key(m)), QString::fromUtf8(r.english));
    }
}

void TestCatalogues::windowFontFallsBackToCjkGlyphs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("writingSystem");
    // Each row pairs sample text with the writing system whose installed fonts must supply it.
    QTest::newRow("Japanese") << QStringLiteral("日本語 ツールの測定") << int(QFontDatabase::Japanese);
    QTest::newRow("Korean") << QStringLiteral("한국어 공구 측정") << int(QFontDatabase::Korean);
    QTest::newRow("Chinese") << QStringLiteral("中文 刀具测量") << int(QFontDatabase::SimplifiedChinese);
}

// The window's own font has no CJK glyphs: every character must come from a fallback font of the
// system, never as an empty box (glyph 0).
void TestCatalogues::windowFontFallsBackToCjkGlyphs()
{
    QFETCH(QString, text);
    QFETCH(int, writingSystem);
    // Without any installed family for the script, no fallback can exist, so the row fails with a
    // clear cause rather than with boxes.
    QVERIFY2(!QFontDatabase().families(QFontDatabase::WritingSystem(writingSystem)).isEmpty(),
             qPrintable(QStringLiteral("no installed font family covers %1").arg(QTest::currentDataTag())));

    // Loads the window's font from the resources, the same one the program uses; a negative id
    // means the resource is missing or unreadable.
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Roboto-Light.ttf"));
    QVERIFY(id >= 0);
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setWeight(QFont::Light);
    QTextLayout layout(text, font);
    layout.beginLayout();
    // One line with no width set takes the whole text, so every character is shaped.
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        for (quint32 index : run.glyphIndexes()) {
            // Glyph index 0 is the font's missing-glyph box; every run is checked, including runs
            // the layout took from fallback fonts.
            QVERIFY2(index != 0,
                     qPrintable(
                         QStringLiteral("a box in \"%1\" (font %2)").arg(text, run.rawFont().familyName())));
            ++glyphs;
        }
    }
    // Allows one glyph fewer than the UTF-16 length; for "한국어 공구 측정", nine units, at least eight
    // glyphs must be produced, which catches a layout that shaped little or nothing.
    QVERIFY(glyphs >= text.size() - 1);
}

int main(int argc, char **argv)
{
    // A QGuiApplication is needed for the font database and text layout, which a core application
    // cannot provide.
    QGuiApplication app(argc, argv);
    TestCatalogues test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_catalogues.moc"
