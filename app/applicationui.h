#pragma once

#include <QObject>
#include <QString>

class QLocale;
class QQmlContext;
class QTranslator;
class DataManager;
class SettingsData;
class DataBase;
class ShareUtility;
class MachineModel;
class FavoritesModel;
class Tool;
class WorkpieceMeasurement;

// The root of the native side: creates every service once, publishes them to the pages, keeps the
// step counter of the bottom bar and offers language, number and naming operations to the pages.
class ApplicationUI : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString translation READ translation NOTIFY translationChanged)
    Q_PROPERTY(int currentStepNr READ currentStepNr NOTIFY currentStepNrChanged)
    Q_PROPERTY(int maxStepNr READ maxStepNr NOTIFY maxStepNrChanged)

public:
    // Written for an optional number the user left empty.
    static constexpr double NotGiven = 9999999.0;

    explicit ApplicationUI(QObject *parent = nullptr);
    ~ApplicationUI() override;

    // Publishes the services under their context names (dataManager ... workpieceMeasurement).
    void addContextProperty(QQmlContext *context);
    // Applies the stored language again.
    void loadLanguage();
    // Saves the settings now.
    void startCaching();

    QString translation() const { return mTranslation; }
    int currentStepNr() const { return mCurrentStepNr; }
    int maxStepNr() const { return mMaxStepNr; }

    Q_INVOKABLE QString getVersionString() const;
    Q_INVOKABLE QString getBuildNumber() const;
    Q_INVOKABLE void changeLanguage(int language);
    Q_INVOKABLE void setCurrentStepNr(int current);
    Q_INVOKABLE void setMaxStepNr(int max);
    Q_INVOKABLE int toInt(QString str) const;
    Q_INVOKABLE double toDouble(QString str) const;
    Q_INVOKABLE bool checkInputIsGreater(QString str, double thresholdValue) const;
    Q_INVOKABLE bool checkNumber(QString str) const;
    Q_INVOKABLE double getDevicePixelRatio() const;
    Q_INVOKABLE int getMachineTypeIndex() const;
    Q_INVOKABLE void setMachineTypeIndex(int machineTypeIndex);
    Q_INVOKABLE bool endPointRequired(double value) const;
    Q_INVOKABLE double toWpDouble(QString str) const;
    Q_INVOKABLE int toMeasurementId(int toolID) const;
    Q_INVOKABLE QString getToolName(int toolID) const;
    Q_INVOKABLE QString getMeasurementName(int toolID) const;
    Q_INVOKABLE QString getWorkpieceMeasurementName(int workpieceMeasurementID) const;
    Q_INVOKABLE QString getResultValue(int controlIndex, int functionIndex, int value) const;
    Q_INVOKABLE QString getResultDescription(int workpieceMeasurementID, int id) const;

    // The services, for the entry point and the tests.
    DataManager *dataManager() const { return mDataManager; }
    DataBase *dataBase() const { return mDataBase; }
    ShareUtility *shareUtility() const { return mShareUtility; }
    MachineModel *machineModel() const { return mMachineModel; }
    FavoritesModel *favoritesModel() const { return mFavoritesModel; }
    Tool *toolLaser() const { return mToolLaser; }
    Tool *toolZProbe() const { return mToolZProbe; }
    WorkpieceMeasurement *workpieceMeasurement() const { return mWorkpieceMeasurement; }

signals:
    void translationChanged();
    void currentStepNrChanged();
    void maxStepNrChanged();

public slots:
    void onAboutToQuit();
    void onApplicationStateChanged(Qt::ApplicationState applicationState);

private:
    void saveSettings();
    // Loads the catalogue of the system language into the translator; false when there is none.
    bool loadSystemLanguage(const QLocale &locale);

    DataManager *mDataManager = nullptr;
    SettingsData *mSettingsData = nullptr;
    DataBase *mDataBase = nullptr;
    ShareUtility *mShareUtility = nullptr;
    MachineModel *mMachineModel = nullptr;
    FavoritesModel *mFavoritesModel = nullptr;
    QTranslator *mTranslator = nullptr;
    Tool *mToolLaser = nullptr;
    Tool *mToolZProbe = nullptr;
    WorkpieceMeasurement *mWorkpieceMeasurement = nullptr;
    QString mTranslation;
    int mCurrentStepNr = 0;
    int mMaxStepNr = 0;
    int mMachineTypeIndex = 0;
};
