/*
 * Holds twelve user settings as Qt properties, each with a getter that returns its member, a
 * setter and a change signal that carries the new value, so QML pages can bind to them and react
 * when they change. toMap and fillFromMap turn the same twelve values into a map under their file
 * keys and back again. Because fillFromMap emits no change signals, bindings made before it runs
 * are not re-evaluated by it.
 */
#pragma once

#include <QObject>
#include <QVariantMap>

// The user's settings: one shared record, owned by the DataManager and bound by the pages.
class SettingsData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int language READ language WRITE setLanguage NOTIFY languageChanged FINAL)
    Q_PROPERTY(int indexOfMeasurement READ indexOfMeasurement WRITE setIndexOfMeasurement NOTIFY
                   indexOfMeasurementChanged FINAL)
    Q_PROPERTY(bool disclaimerAccept READ disclaimerAccept WRITE setDisclaimerAccept NOTIFY
                   disclaimerAcceptChanged FINAL)
    Q_PROPERTY(
        int defaultControl READ defaultControl WRITE setDefaultControl NOTIFY defaultControlChanged FINAL)
    Q_PROPERTY(bool enableDefaultControl READ enableDefaultControl WRITE setEnableDefaultControl NOTIFY
                   enableDefaultControlChanged FINAL)
    Q_PROPERTY(
        int defaultMachine READ defaultMachine WRITE setDefaultMachine NOTIFY defaultMachineChanged FINAL)
    Q_PROPERTY(bool enableDefaultMachine READ enableDefaultMachine WRITE setEnableDefaultMachine NOTIFY
                   enableDefaultMachineChanged FINAL)
    Q_PROPERTY(int defaultMachineType READ defaultMachineType WRITE setDefaultMachineType NOTIFY
                   defaultMachineTypeChanged FINAL)
    Q_PROPERTY(bool absoluteDimension READ absoluteDimension WRITE setAbsoluteDimension NOTIFY
                   absoluteDimensionChanged)
    Q_PROPERTY(bool relativeDimension READ relativeDimension WRITE setRelativeDimension NOTIFY
                   relativeDimensionChanged)
    Q_PROPERTY(bool showInferenceTime READ showInferenceTime WRITE setShowInferenceTime NOTIFY
                   showInferenceTimeChanged)
    Q_PROPERTY(double minimumConfidence READ minimumConfidence WRITE setMinimumConfidence NOTIFY
                   minimumConfidenceChanged)

public:
    explicit SettingsData(QObject *parent = nullptr);

    // Each getter returns its member directly and reads nothing else, so a value is whatever the
    // last setter or fillFromMap left there.
    int language() const { return mLanguage; }
    int indexOfMeasurement() const { return mIndexOfMeasurement; }
    bool disclaimerAccept() const { return mDisclaimerAccept; }
    int defaultControl() const { return mDefaultControl; }
    bool enableDefaultControl() const { return mEnableDefaultControl; }
    int defaultMachine() const { return mDefaultMachine; }
    bool enableDefaultMachine() const { return mEnableDefaultMachine; }
    int defaultMachineType() const { return mDefaultMachineType; }
    bool absoluteDimension() const { return mAbsoluteDimension; }
    bool relativeDimension() const { return mRelativeDimension; }
    bool showInferenceTime() const { return mShowInferenceTime; }
    double minimumConfidence() const { return mMinimumConfidence; }

    // Each setter is the WRITE of the property of the same name, so a QML assignment to that
    // property calls it. The NOTIFY signal listed with that property is the one QML bindings
    // listen to.
    void setLanguage(int language);
    void setIndexOfMeasurement(int indexOfMeasurement);
    void setDisclaimerAccept(bool disclaimerAccept);
    void setDefaultControl(int defaultControl);
    void setEnableDefaultControl(bool enableDefaultControl);
    void setDefaultMachine(int defaultMachine);
    void setEnableDefaultMachine(bool enableDefaultMachine);
    void setDefaultMachineType(int defaultMachineType);
    void setAbsoluteDimension(bool absoluteDimension);
    void setRelativeDimension(bool relativeDimension);
    void setShowInferenceTime(bool showInferenceTime);
    void setMinimumConfidence(double minimumConfidence);

    // The twelve settings under their file keys.
    Q_INVOKABLE QVariantMap toMap() const;
    // Assigns all twelve settings without change signals. A missing or unconvertible value
    // gives 0/false/0.0; a value outside its valid range gives that setting's default.
    void fillFromMap(const QVariantMap &map);

signals:
    // Each signal hands over the new value, which a QML handler sees under the parameter name
    // given here.
    void languageChanged(int language);
    void indexOfMeasurementChanged(int indexOfMeasurement);
    void disclaimerAcceptChanged(bool disclaimerAccept);
    void defaultControlChanged(int defaultControl);
    void enableDefaultControlChanged(bool enableDefaultControl);
    void defaultMachineChanged(int defaultMachine);
    void enableDefaultMachineChanged(bool enableDefaultMachine);
    void defaultMachineTypeChanged(int defaultMachineType);
    void absoluteDimensionChanged(bool absoluteDimension);
    void relativeDimensionChanged(bool relativeDimension);
    void showInferenceTimeChanged(bool showInferenceTime);
    void minimumConfidenceChanged(double minimumConfidence);

private:
    // These start values hold until a setter or fillFromMap replaces them. The four int settings
    // that start at -1 hold no valid 0-based index, and every bool starts false.
    int mLanguage = -1;
    int mIndexOfMeasurement = 0;
    bool mDisclaimerAccept = false;
    int mDefaultControl = -1;
    bool mEnableDefaultControl = false;
    int mDefaultMachine = -1;
    bool mEnableDefaultMachine = false;
    int mDefaultMachineType = -1;
    bool mAbsoluteDimension = false;
    bool mRelativeDimension = false;
    bool mShowInferenceTime = false;
    // Confidence starts at 0.5 and is the only setting with a fractional value.
    double mMinimumConfidence = 0.5;
};
