/*
 * Holds the values of one touch-probe task as plain fields, each read and written through a
 * Q_INVOKABLE getter and setter so that QML can call them. No setter checks or converts its value,
 * so a getter returns exactly what was last written. Optional coordinates and angles start at
 * NotGiven, the tolerance, width, safety distance and tool number at zero, and the strings empty.
 * setDefaults brings those back without touching nr, name or controlIndex, so a task can be
 * cleared and reused in place.
 */
#pragma once

#include <QObject>
#include <QString>

// One touch-probe task, carried from the task lists and forms to the cycle page.
class WorkpieceMeasurement : public QObject
{
    Q_OBJECT
public:
    // Written for an optional number the user left empty.
    static constexpr double NotGiven = 9999999.0;

    // A given parent owns the object under QObject rules and deletes it along with itself; the
    // constructor then applies setDefaults.
    explicit WorkpieceMeasurement(QObject *parent = nullptr);

    // Restores the start values; task number, name and control stay.
    Q_INVOKABLE void setDefaults();
    // nr, name and controlIndex keep their in-class starts (0, empty, -1) and change only through
    // these setters.
    Q_INVOKABLE int getNr() const { return nr; }
    Q_INVOKABLE void setNr(int value) { nr = value; }
    Q_INVOKABLE QString getName() const { return name; }
    Q_INVOKABLE void setName(const QString &value) { name = value; }
    Q_INVOKABLE QString getNumberWCS() const { return numberWCS; }
    Q_INVOKABLE void setNumberWCS(const QString &value) { numberWCS = value; }
    Q_INVOKABLE bool isDimensionAbsolute() const { return dimensionAbsolute; }
    Q_INVOKABLE void setDimensionAbsolute(bool value) { dimensionAbsolute = value; }
    // A coordinate never set reads back as NotGiven, not zero; a caller checking for an entered
    // value compares against that constant.
    Q_INVOKABLE double getTouchingPositionX() const { return touchingPositionX; }
    Q_INVOKABLE void setTouchingPositionX(double value) { touchingPositionX = value; }
    Q_INVOKABLE double getTouchingPositionY() const { return touchingPositionY; }
    Q_INVOKABLE void setTouchingPositionY(double value) { touchingPositionY = value; }
    Q_INVOKABLE double getTouchingPositionZ() const { return touchingPositionZ; }
    Q_INVOKABLE void setTouchingPositionZ(double value) { touchingPositionZ = value; }
    Q_INVOKABLE double getNominalPosX() const { return nominalPosX; }
    Q_INVOKABLE void setNominalPosX(double value) { nominalPosX = value; }
    Q_INVOKABLE double getNominalPosY() const { return nominalPosY; }
    Q_INVOKABLE void setNominalPosY(double value) { nominalPosY = value; }
    Q_INVOKABLE double getNominalPosZ() const { return nominalPosZ; }
    Q_INVOKABLE void setNominalPosZ(double value) { nominalPosZ = value; }
    Q_INVOKABLE double getPositionTolerance() const { return positionTolerance; }
    Q_INVOKABLE void setPositionTolerance(double value) { positionTolerance = value; }
    Q_INVOKABLE int getToolNumber() const { return toolNumber; }
    Q_INVOKABLE void setToolNumber(int value) { toolNumber = value; }
    Q_INVOKABLE double getWpWidth() const { return wpWidth; }
    Q_INVOKABLE void setWpWidth(double value) { wpWidth = value; }
    Q_INVOKABLE double getFirstTouchingAngle() const { return firstTouchingAngle; }
    Q_INVOKABLE void setFirstTouchingAngle(double value) { firstTouchingAngle = value; }
    Q_INVOKABLE double getSecondTouchingAngle() const { return secondTouchingAngle; }
    Q_INVOKABLE void setSecondTouchingAngle(double value) { secondTouchingAngle = value; }
    Q_INVOKABLE double getThirdTouchingAngle() const { return thirdTouchingAngle; }
    Q_INVOKABLE void setThirdTouchingAngle(double value) { thirdTouchingAngle = value; }
    Q_INVOKABLE double getMeasuringPosZ() const { return measuringPosZ; }
    Q_INVOKABLE void setMeasuringPosZ(double value) { measuringPosZ = value; }
    Q_INVOKABLE double getSafetyDistance() const { return safetyDistance; }
    Q_INVOKABLE void setSafetyDistance(double value) { safetyDistance = value; }
    Q_INVOKABLE QString getMeasuringDirection() const { return measuringDirection; }
    Q_INVOKABLE void setMeasuringDirection(const QString &value) { measuringDirection = value; }
    // Kept as an int rather than a bool; it starts at 0 and any value is stored unchecked.
    Q_INVOKABLE int getValueComponentAvailable() const { return valueComponentAvailable; }
    Q_INVOKABLE void setValueComponentAvailable(int value) { valueComponentAvailable = value; }
    Q_INVOKABLE bool getReferencing() const { return referencing; }
    Q_INVOKABLE void setReferencing(bool value) { referencing = value; }
    Q_INVOKABLE int getControlIndex() const { return controlIndex; }
    Q_INVOKABLE void setControlIndex(int value) { controlIndex = value; }
    // The work-offset number without its letter: "G54" gives "54"; a text without G stays as it is.
    Q_INVOKABLE QString getCorrectWCSNr(const QString &numberWCS) const;

private:
    int nr = 0;
    QString name;
    // Starts at -1, outside the range of any list index, and setDefaults leaves it unchanged.
    int controlIndex = -1;
    QString numberWCS;
    bool dimensionAbsolute = false;
    // These starts match setDefaults field by field, so a new object and a reset one hold the same
    // values; a start changed here must be changed there as well.
    double touchingPositionX = NotGiven;
    double touchingPositionY = NotGiven;
    double touchingPositionZ = NotGiven;
    double positionTolerance = 0;
    double nominalPosX = NotGiven;
    double nominalPosY = NotGiven;
    double nominalPosZ = NotGiven;
    int toolNumber = 0;
    double wpWidth = 0;
    double firstTouchingAngle = NotGiven;
    double secondTouchingAngle = NotGiven;
    double thirdTouchingAngle = NotGiven;
    double measuringPosZ = NotGiven;
    double safetyDistance = 0;
    // Empty until set; setDefaults clears it again, as it does numberWCS.
    QString measuringDirection;
    int valueComponentAvailable = 0;
    bool referencing = false;
};
