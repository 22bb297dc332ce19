/*
 * Holds the settings in plain members, each with its own change signal, and converts them to and
 * from a QVariantMap under fixed keys. toMap writes the members as they are. fillFromMap reads
 * them back, forcing each index into its valid range and the confidence into 0 to 1, and takes
 * out-of-range values from a default-constructed SettingsData. Setters emit only on a change;
 * fillFromMap emits nothing.
 */
#include "settingsdata.h"

#include <climits>
#include <cmath>

namespace {
const QString kLanguage = QStringLiteral("language");
const QString kIndexOfMeasurement = QStringLiteral("indexOfMeasurement");
const QString kDisclaimerAccept = QStringLiteral("disclaimerAccept");
const QString kDefaultControl = QStringLiteral("defaultControl");
const QString kEnableDefaultControl = QStringLiteral("enableDefaultControl");
const QString kDefaultMachine = QStringLiteral("defaultMachine");
const QString kEnableDefaultMachine = QStringLiteral("enableDefaultMachine");
const QString kDefaultMachineType = QStringLiteral("defaultMachineType");
const QString kAbsoluteDimension = QStringLiteral("absoluteDimension");
const QString kRelativeDimension = QStringLiteral("relativeDimension");
const QString kShowInferenceTime = QStringLiteral("showInferenceTime");
const QString kMinimumConfidence = QStringLiteral("minimumConfidence");

// Valid ranges of the stored indexes: 14 languages (-1 system), 2 units, 8 controls, 2 machine types.
constexpr int kLastLanguage = 13;
constexpr int kLastUnit = 1;
constexpr int kLastControl = 7;
constexpr int kLastMachineType = 1;

// A missing key or a value that is no integer gives 0, not the default: a map without "language"
// yields language 0, which then passes inRange.
int intOf(const QVariantMap &map, const QString &key)
{
    bool ok = false;
    const int value = map.value(key).toInt(&ok);
    return ok ? value : 0;
}

// Both bounds are inclusive: inRange(14, -1, 13, d) gives d, and inRange(-1, -1, 13, d) gives -1.
int inRange(int value, int low, int high, int fallback)
{
    return value >= low && value <= high ? value : fallback;
}
} // namespace

SettingsData::SettingsData(QObject *parent)
    : QObject(parent)
{ }

// Expands to a setter that stores and emits the new value only when it differs from the old one,
// so setting the same value twice signals once.
#define TARNWICK_SETTER(Type, setter, member, signal)                                                        \
    void SettingsData::setter(Type value)                                                                    \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        emit signal(member);                                                                                 \
    }

TARNWICK_SETTER(int, setLanguage, mLanguage, languageChanged)
TARNWICK_SETTER(int, setIndexOfMeasurement, mIndexOfMeasurement, indexOfMeasurementChanged)
TARNWICK_SETTER(bool, setDisclaimerAccept, mDisclaimerAccept, disclaimerAcceptChanged)
TARNWICK_SETTER(int, setDefaultControl, mDefaultControl, defaultControlChanged)
TARNWICK_SETTER(bool, setEnableDefaultControl, mEnableDefaultControl, enableDefaultControlChanged)
TARNWICK_SETTER(int, setDefaultMachine, mDefaultMachine, defaultMachineChanged)
TARNWICK_SETTER(bool, setEnableDefaultMachine, mEnableDefaultMachine, enableDefaultMachineChanged)
TARNWICK_SETTER(int, setDefaultMachineType, mDefaultMachineType, defaultMachineTypeChanged)
TARNWICK_SETTER(bool, setAbsoluteDimension, mAbsoluteDimension, absoluteDimensionChanged)
TARNWICK_SETTER(bool, setRelativeDimension, mRelativeDimension, relativeDimensionChanged)
TARNWICK_SETTER(bool, setShowInferenceTime, mShowInferenceTime, showInferenceTimeChanged)

#undef TARNWICK_SETTER

void SettingsData::setMinimumConfidence(double minimumConfidence)
{
    // qFuzzyCompare counts values as equal when they differ by at most about 1e-12 of the smaller
    // magnitude; such a change is dropped without a signal.
    if (qFuzzyCompare(mMinimumConfidence, minimumConfidence))
        return;
    mMinimumConfidence = minimumConfidence;
    emit minimumConfidenceChanged(mMinimumConfidence);
}

QVariantMap SettingsData::toMap() const
{
    // Stores every member under the same key fillFromMap reads, with no range checks.
    return {
        {kLanguage, mLanguage},
        {kIndexOfMeasurement, mIndexOfMeasurement},
        {kDisclaimerAccept, mDisclaimerAccept},
        {kDefaultControl, mDefaultControl},
        {kEnableDefaultControl, mEnableDefaultControl},
        {kDefaultMachine, mDefaultMachine},
        {kEnableDefaultMachine, mEnableDefaultMachine},
        {kDefaultMachineType, mDefaultMachineType},
        {kAbsoluteDimension, mAbsoluteDimension},
        {kRelativeDimension, mRelativeDimension},
        {kShowInferenceTime, mShowInferenceTime},
        {kMinimumConfidence, mMinimumConfidence},
    };
}

void SettingsData::fillFromMap(const QVariantMap &map)
{
    // A fresh record supplies the fallbacks, so they are whatever the constructor sets.
    const SettingsData defaults;
    mLanguage = inRange(intOf(map, kLanguage), -1, kLastLanguage, defaults.mLanguage);
    mIndexOfMeasurement = inRange(intOf(map, kIndexOfMeasurement), 0, kLastUnit,
                                  defaults.mIndexOfMeasurement);
    // Booleans are taken as QVariant::toBool gives them, so a missing key is false, not the
    // default.
    mDisclaimerAccept = map.value(kDisclaimerAccept).toBool();
    mDefaultControl = inRange(intOf(map, kDefaultControl), -1, kLastControl, defaults.mDefaultControl);
    mEnableDefaultControl = map.value(kEnableDefaultControl).toBool();
    // The upper bound is INT_MAX, so any machine index of -1 or more is kept, while -2 gives the
    // default.
    mDefaultMachine = inRange(intOf(map, kDefaultMachine), -1, INT_MAX, defaults.mDefaultMachine);
    mEnableDefaultMachine = map.value(kEnableDefaultMachine).toBool();
    mDefaultMachineType = inRange(intOf(map, kDefaultMachineType), -1, kLastMachineType,
                                  defaults.mDefaultMachineType);
    mAbsoluteDimension = map.value(kAbsoluteDimension).toBool();
    mRelativeDimension = map.value(kRelativeDimension).toBool();
    mShowInferenceTime = map.value(kShowInferenceTime).toBool();
    bool ok = false;
    const double confidence = map.value(kMinimumConfidence).toDouble(&ok);
    // A missing or non-numeric value gives 0.0. A number that is NaN, infinite or outside 0 to 1,
    // e.g. 1.5 or -0.1, gives the default instead.
    if (!ok)
        mMinimumConfidence = 0.0;
    else if (std::isfinite(confidence) && confidence >= 0.0 && confidence <= 1.0)
        mMinimumConfidence = confidence;
    else
        mMinimumConfidence = defaults.mMinimumConfidence;
}
