/*
 * Builds the program's services, publishes them to the QML pages, and answers the pages' requests
 * for language changes, number parsing and the display names of tools, measurements and workpiece
 * tasks. The constructor's order matters: the data manager supplies the folder the database opens
 * and the settings the language is read from, and both lists start following the database's writes
 * before the database ends its start-up. Names come from static tables marked for translation and
 * are translated on each call, so a language change shows on the next call. Settings are saved on
 * quit and on suspension.
 */
#include "applicationui.h"

#include "database.h"
#include "datamanager.h"
#include "favoritesmodel.h"
#include "machinemodel.h"
#include "settingsdata.h"
#include "shareutility.h"
#include "statusbar.h"
#include "tool.h"
#include "workpiecemeasurement.h"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlContext>
#include <QScreen>
#include <QTranslator>
#include <QtQml>

#include <cmath>

namespace {
const int kVersionMajor = TARNWICK_VERSION_MAJOR;
const int kVersionMinor = TARNWICK_VERSION_MINOR;
const int kVersionPatch = TARNWICK_VERSION_PATCH;
const int kBuildNumber = 1292;

const char kTranslationsFolder[] = ":/translations";
// Catalogue names are this base, an underscore and a code: language 1 loads "tarnwick_de" from
// kTranslationsFolder.
const char kCatalogueBase[] = "tarnwick";

// Catalogue code by language index; any other index gets English.
const char *const kLanguageCodes[] = {"en", "de", "it", "es", "cz", "hu", "jp",
                                      "kr", "ro", "ru", "sk", "pl", "pt", "zh"};

// Pairs an id with a text marked in the "ApplicationUI" context, so that translated() finds its
// translation later; the table itself keeps the untranslated text.
struct Name
{
    int number;
    const char *text;
};

// Keyed by whole hundreds: getToolName rounds a tool id down, so 10123 finds "Drill".
const Name kToolNames[] = {
    {10100, QT_TRANSLATE_NOOP("ApplicationUI", "Drill")},
    {10200, QT_TRANSLATE_NOOP("ApplicationUI", "Tap")},
    {10400, QT_TRANSLATE_NOOP("ApplicationUI", "Step drill")},
    {20100, QT_TRANSLATE_NOOP("ApplicationUI", "End mill")},
    {20200, QT_TRANSLATE_NOOP("ApplicationUI", "Ball nose mill")},
    {20400, QT_TRANSLATE_NOOP("ApplicationUI", "Torus mill")},
    {20600, QT_TRANSLATE_NOOP("ApplicationUI", "Facing mill 90°")},
    {20800, QT_TRANSLATE_NOOP("ApplicationUI", "Engraving mill")},
    {40100, QT_TRANSLATE_NOOP("ApplicationUI", "KQ (Type 0)")},
    {40200, QT_TRANSLATE_NOOP("ApplicationUI", "KQ (Type 1)")},
    {40300, QT_TRANSLATE_NOOP("ApplicationUI", "KQ-H** (Type 2)")},
    {40400, QT_TRANSLATE_NOOP("ApplicationUI", "Calibrate")},
    {40500, QT_TRANSLATE_NOOP("ApplicationUI", "TC-Reference measurement")},
    {40600, QT_TRANSLATE_NOOP("ApplicationUI", "TC-Compare measurement")},
};

// Keyed by the last two digits of a tool id; several ids share the text "Breakage detection".
const Name kMeasurementNames[] = {
    {10, QT_TRANSLATE_NOOP("ApplicationUI", "Initial measurement")},
    {11, QT_TRANSLATE_NOOP("ApplicationUI", "Initial measurement L")},
    {12, QT_TRANSLATE_NOOP("ApplicationUI", "Initial measurement R")},
    {13, QT_TRANSLATE_NOOP("ApplicationUI", "Initial measurement L+R")},
    {20, QT_TRANSLATE_NOOP("ApplicationUI", "Wear measurement")},
    {21, QT_TRANSLATE_NOOP("ApplicationUI", "Wear measurement L")},
    {22, QT_TRANSLATE_NOOP("ApplicationUI", "Wear measurement R")},
    {23, QT_TRANSLATE_NOOP("ApplicationUI", "Wear measurement L+R")},
    {30, QT_TRANSLATE_NOOP("ApplicationUI", "Breakage detection")},
    {31, QT_TRANSLATE_NOOP("ApplicationUI", "Breakage detection")},
    {32, QT_TRANSLATE_NOOP("ApplicationUI", "Breakage detection")},
    {33, QT_TRANSLATE_NOOP("ApplicationUI", "Breakage detection L")},
    {34, QT_TRANSLATE_NOOP("ApplicationUI", "Breakage detection L+R")},
};

// Keyed by the full workpiece task id.
const Name kTaskNames[] = {
    {50100, QT_TRANSLATE_NOOP("ApplicationUI", "Single point")},
    {50200, QT_TRANSLATE_NOOP("ApplicationUI", "Corner in 2 axes")},
    {50300, QT_TRANSLATE_NOOP("ApplicationUI", "Corner in 3 axes")},
    {50400, QT_TRANSLATE_NOOP("ApplicationUI", "Inside diameter")},
    {50500, QT_TRANSLATE_NOOP("ApplicationUI", "Inside diameter 3 measuring points")},
    {50600, QT_TRANSLATE_NOOP("ApplicationUI", "Inside diameter with obstacle")},
    {50700, QT_TRANSLATE_NOOP("ApplicationUI", "Outside diameter")},
    {50800, QT_TRANSLATE_NOOP("ApplicationUI", "Outside diameter 3 measuring points")},
    {50900, QT_TRANSLATE_NOOP("ApplicationUI", "Inside width ")},
    {51000, QT_TRANSLATE_NOOP("ApplicationUI", "Inside width with obstacle")},
    {51100, QT_TRANSLATE_NOOP("ApplicationUI", "Outside width")},
    {51200, QT_TRANSLATE_NOOP("ApplicationUI", "Calibration in axes X and Y")},
    {51300, QT_TRANSLATE_NOOP("ApplicationUI", "Calibration in Z-axis")},
    {51400, QT_TRANSLATE_NOOP("ApplicationUI", "Protected move")},
    {51500, QT_TRANSLATE_NOOP("ApplicationUI", "Check of availability of components")},
};

// Indexed by result id for the calibration tasks 51200 and 51300 in getResultDescription: the
// position in the array is the id.
const char *const kCalibrationDescriptions[] = {
    QT_TRANSLATE_NOOP("ApplicationUI", "Calibration value X-axis"),
    QT_TRANSLATE_NOOP("ApplicationUI", "Calibration value Y-axis"),
    QT_TRANSLATE_NOOP("ApplicationUI", "Eccentricity X-axis"),
    QT_TRANSLATE_NOOP("ApplicationUI", "Eccentricity Y-axis"),
    QT_TRANSLATE_NOOP("ApplicationUI", "Calibration value Z-axis"),
};

// The lower-case fallback is used for tool and measurement names, the capitalised one below for
// task names and result descriptions.
const char kUndefinedLower[] = QT_TRANSLATE_NOOP("ApplicationUI", "undefined");
const char kUndefined[] = QT_TRANSLATE_NOOP("ApplicationUI", "Undefined");

// Linear search in which the first match wins; returns null when the number is absent, and every
// caller substitutes a fallback text.
template<size_t N>
const char *lookUp(const Name (&table)[N], int number)
{
    for (const Name &name : table)
        if (name.number == number)
            return name.text;
    return nullptr;
}

// Uses the same context as the marks in the tables; a text without an entry in the installed
// catalogue comes back unchanged.
QString translated(const char *text)
{
    return QCoreApplication::translate("ApplicationUI", text);
}

// The three tasks whose results are edge positions rather than centre points.
bool isEdgeTask(int task)
{
    return task == 50100 || task == 50200 || task == 50300;
}

// The three tasks whose deviation is measured from a set width rather than from a diameter.
bool isWidthTask(int task)
{
    return task == 50900 || task == 51000 || task == 51100;
}
} // namespace

ApplicationUI::ApplicationUI(QObject *parent)
    : QObject(parent)
{
    // Created first: the database file lies in its data path, and the settings are read from it.
    mDataManager = new DataManager(this);
    mDataBase = new DataBase(this, mDataManager->dataPath());
    mTranslation = QStringLiteral("");
    qmlRegisterType<StatusBar>("StatusBar", 1, 0, "StatusBar");
    mSettingsData = mDataManager->settingsData();
    // Connected before the models follow its writes and before endStartUp, so the start-up lock
    // wait is only used while the program starts.
    mDataBase->connectToDataBase();
    // Must exist before changeLanguage, which loads into it.
    mTranslator = new QTranslator(this);
    changeLanguage(mSettingsData->language());
    // Created without a parent, so the destructor deletes it.
    mShareUtility = new ShareUtility();
    // The lists are read when they are first shown, and follow every write of the database.
    mFavoritesModel = new FavoritesModel(this);
    mFavoritesModel->followWrites(mDataBase);
    mMachineModel = new MachineModel(this);
    mMachineModel->followWrites(mDataBase);
    // Sets the database's regular lock wait once the start-up reads are done.
    mDataBase->endStartUp();
    mToolLaser = new Tool(this);
    mToolZProbe = new Tool(this);
    mWorkpieceMeasurement = new WorkpieceMeasurement(this);
    mCurrentStepNr = 0;
    mMaxStepNr = 0;
    mMachineTypeIndex = 0;
}

ApplicationUI::~ApplicationUI()
{
    // Uninstalled before the translator, a child of this object, is destroyed, so the application
    // no longer consults it.
    QCoreApplication::removeTranslator(mTranslator);
    delete mShareUtility;
}

void ApplicationUI::addContextProperty(QQmlContext *context)
{
    context->setContextProperty(QStringLiteral("dataManager"), mDataManager);
    context->setContextProperty(QStringLiteral("database"), mDataBase);
    context->setContextProperty(QStringLiteral("shareUtil"), mShareUtility);
    context->setContextProperty(QStringLiteral("machineModel"), mMachineModel);
    context->setContextProperty(QStringLiteral("favoritesModel"), mFavoritesModel);
    context->setContextProperty(QStringLiteral("toolLaser"), mToolLaser);
    context->setContextProperty(QStringLiteral("toolZProbe"), mToolZProbe);
    context->setContextProperty(QStringLiteral("workpieceMeasurement"), mWorkpieceMeasurement);
}

QString ApplicationUI::getVersionString() const
{
    // For example, major 2, minor 5 and patch 1 give "2.5.1".
    return QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionPatch);
}

QString ApplicationUI::getBuildNumber() const
{
    return QString::number(kBuildNumber);
}

void ApplicationUI::loadLanguage()
{
    changeLanguage(mSettingsData->language());
}

void ApplicationUI::changeLanguage(int language)
{
    const QString folder = QLatin1String(kTranslationsFolder);
    // -1 follows the system language. When that has no catalogue, the call recurses with 0, and 0
    // is then the stored setting.
    if (language == -1) {
        const QLocale locale;
        if (!loadSystemLanguage(locale)) {
            qDebug() << "System language" << locale.name() << "detected. No translation file found!";
            qDebug() << "Load default language (EN)";
            changeLanguage(0);
            return;
        }
        qDebug() << "System language" << locale.name() << "detected and sucessfully loaded!";
    } else {
        // An index outside the table loads English but is still stored as given: 13 loads "zh",
        // while 14 loads "en" and stores 14.
        const bool known = language >= 0 && language < int(std::size(kLanguageCodes));
        const QString code = QLatin1String(known ? kLanguageCodes[language] : kLanguageCodes[0]);
        // A catalogue that cannot be loaded leaves the translator empty: the English texts show.
        mTranslator->load(QLatin1String(kCatalogueBase) + QLatin1Char('_') + code, folder);
    }
    // Installed once: a translator installed twice would be consulted twice.
    QCoreApplication::removeTranslator(mTranslator);
    QCoreApplication::installTranslator(mTranslator);
    // Stores -1 when the system language was found, so the next start follows the system again.
    mSettingsData->setLanguage(language);
    // Lets the pages' bindings to the translation property be evaluated again.
    emit translationChanged();
}

bool ApplicationUI::loadSystemLanguage(const QLocale &locale)
{
    const QString folder = QLatin1String(kTranslationsFolder);
    const QString base = QLatin1String(kCatalogueBase);
    // The lookup ends with the language-less "tarnwick.qm", which is no language of its own.
    if (mTranslator->load(locale, base, QStringLiteral("_"), folder)
        && QFileInfo(mTranslator->filePath()).completeBaseName() != base)
        return true;
    // Three catalogues carry the country's code instead of the language's; find them by language.
    for (const QString &name : locale.uiLanguages()) {
        // Each ui language of the locale is tried in its order of preference.
        const char *code = nullptr;
        switch (QLocale(name).language()) {
        case QLocale::Czech:
            code = "cz";
            break;
        case QLocale::Japanese:
            code = "jp";
            break;
        case QLocale::Korean:
            code = "kr";
            break;
        default:
            break;
        }
        // A Czech locale such as "cs_CZ" loads "tarnwick_cz" here.
        if (code && mTranslator->load(base + QLatin1Char('_') + QLatin1String(code), folder))
            return true;
    }
    // Loading nothing leaves the translator empty before the caller falls back to English.
    mTranslator->load(QString());
    return false;
}

void ApplicationUI::setCurrentStepNr(int current)
{
    // Emits even when the value is unchanged; the same holds for setMaxStepNr.
    mCurrentStepNr = current;
    emit currentStepNrChanged();
}

void ApplicationUI::setMaxStepNr(int max)
{
    mMaxStepNr = max;
    emit maxStepNrChanged();
}

int ApplicationUI::toInt(QString str) const
{
    bool ok = false;
    // " 7 " gives 7, while "1.5" or "" gives 0, so 0 stands both for a real zero and for text that
    // could not be read.
    const int value = str.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

double ApplicationUI::toDouble(QString str) const
{
    // Accepts a decimal comma: "2,5" gives 2.5. A text with both separators fails, since "1,000.5"
    // becomes "1.000.5", and the result is 0.
    str.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = str.trimmed().toDouble(&ok);
    return ok ? value : 0.0;
}

bool ApplicationUI::checkInputIsGreater(QString str, double thresholdValue) const
{
    // Greater or equal counts as greater. Unreadable text counts as 0, so "abc" passes any
    // threshold of 0 or below.
    if (toDouble(str) >= thresholdValue) {
        qDebug() << "greater than: " << thresholdValue;
        return true;
    }
    qDebug() << "lower than: " << thresholdValue;
    return false;
}

bool ApplicationUI::checkNumber(QString str) const
{
    // Only a positive whole number passes: "3.0" cannot be read as an int and gives false.
    return toInt(str) > 0;
}

double ApplicationUI::getDevicePixelRatio() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // A program without a screen gets the ratio 1.0.
    return screen ? screen->devicePixelRatio() : 1.0;
}

int ApplicationUI::getMachineTypeIndex() const
{
    return mMachineTypeIndex;
}

void ApplicationUI::setMachineTypeIndex(int machineTypeIndex)
{
    mMachineTypeIndex = machineTypeIndex;
}

bool ApplicationUI::endPointRequired(double value) const
{
    // True only for whole numbers: 4.0 gives true and 4.5 false; NaN never equals itself and gives
    // false.
    return std::ceil(value) == value;
}

double ApplicationUI::toWpDouble(QString str) const
{
    return str.isEmpty() ? NotGiven : toDouble(str);
}

int ApplicationUI::toMeasurementId(int toolID) const
{
    // The last two digits: 20123 gives 23.
    return toolID % 100;
}

QString ApplicationUI::getToolName(int toolID) const
{
    // 20123 rounds to 20100, "End mill"; an unknown hundred gives "undefined".
    const char *name = lookUp(kToolNames, toolID / 100 * 100);
    return translated(name ? name : kUndefinedLower);
}

QString ApplicationUI::getMeasurementName(int toolID) const
{
    const int measurement = toMeasurementId(toolID);
    // A tool id ending in 00 has no measurement and gets an empty name.
    if (measurement == 0)
        return QStringLiteral("");
    const char *name = lookUp(kMeasurementNames, measurement);
    return translated(name ? name : kUndefinedLower);
}

QString ApplicationUI::getWorkpieceMeasurementName(int workpieceMeasurementID) const
{
    const char *name = lookUp(kTaskNames, workpieceMeasurementID);
    return translated(name ? name : kUndefined);
}

QString ApplicationUI::getResultValue(int controlIndex, int functionIndex, int value) const
{
    // Control 6 ignores the function index except to choose the prefix: function 1 and value 3
    // give "VP_RES_JX3[03]".
    if (controlIndex == 6) {
        const QString prefix = functionIndex != 0 ? QStringLiteral("VP_RES_JX3[0")
                                                  : QStringLiteral("VP_CAL_JX3[0");
        return prefix + QString::number(value) + QLatin1Char(']');
    }
    QString prefix;
    switch (controlIndex) {
    case 1:
        prefix = QStringLiteral("P[P11");
        break;
    case 5:
        prefix = QStringLiteral("VC[VC11");
        break;
    case 0:
    case 2:
    case 3:
    case 4:
        prefix = QStringLiteral("#[#11");
        break;
    default:
        return QStringLiteral("");
    }
    // For function 0, value 4 is written as 5. Control 1, function 2 and value 3 give "P[P112+3]";
    // control 0, function 0 and value 4 give "#[#110+5]".
    const int valuePart = (functionIndex == 0 && value == 4) ? 5 : value;
    return prefix + QString::number(functionIndex) + QLatin1Char('+') + QString::number(valuePart)
        + QLatin1Char(']');
}

QString ApplicationUI::getResultDescription(int workpieceMeasurementID, int id) const
{
    const int task = workpieceMeasurementID;
    // For the calibration tasks the id only indexes the five descriptions; an id outside them
    // gives an empty text, not "Undefined".
    if (task == 51200 || task == 51300) {
        if (id < 0 || id >= int(std::size(kCalibrationDescriptions)))
            return QStringLiteral("");
        return translated(kCalibrationDescriptions[id]);
    }
    switch (id) {
    case 0:
        return isEdgeTask(task) ? tr("X-position of the edge in the active WCS")
                                : tr("X-position of the centre point in the active WCS");
    case 1:
        return isEdgeTask(task) ? tr("Y-position of the edge in the active WCS")
                                : tr("Y-position of the centre point in the active WCS");
    case 2:
        return isEdgeTask(task) ? tr("Z-position of the edge in the active WCS")
                                : tr("Z-position of the centre point in the active WCS");
    case 3:
        return tr("Deviation from the transferred position or from the set value (parameter I) in X");
    case 4:
        return tr("Deviation from the transferred position or from the set value (parameter J) in Y");
    case 5:
        return tr("Deviation from the transferred position or from the set value (parameter K) in Z");
    case 6:
        if (task == 50400 || task == 50500 || task == 50600)
            return tr("Diameter of the bore");
        if (task == 50700 || task == 50800)
            return tr("Diameter of the shaft");
        if (task == 50900 || task == 51000)
            return tr("Inside width");
        if (task == 51100)
            return tr("Outside width");
        // Reached by a task that has no diameter or width.
        return translated(kUndefined);
    case 7:
        return isWidthTask(task) ? tr("Deviation from set width") : tr("Deviation from the set diameter");
    case 8:
        return tr("Component available");
    case 9:
        return tr("Component not available");
    default:
        return translated(kUndefined);
    }
}

void ApplicationUI::saveSettings()
{
    qDebug() << "DataManager save the SettingsData";
    // The data manager writes the settings; this is the only path by which the three callers below
    // save them.
    mDataManager->saveData();
}

void ApplicationUI::startCaching()
{
    saveSettings();
}

void ApplicationUI::onAboutToQuit()
{
    qDebug() << "On About to QUIT Signal received";
    saveSettings();
}

void ApplicationUI::onApplicationStateChanged(Qt::ApplicationState applicationState)
{
    qDebug() << "STATE changed into: " << applicationState;
    // Only suspension saves; every other state is only logged.
    if (applicationState == Qt::ApplicationSuspended)
        saveSettings();
}
