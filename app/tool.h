/*
 * Holds one tool's name, numbers and measured values behind Q_INVOKABLE get and set calls. The
 * class has no properties and no signals, so QML must call a getter again to see a change, and
 * nothing is told when a setter runs. The setters store whatever they are given, with no range
 * check.
 */
#pragma once

#include <QObject>
#include <QString>

// The tool of one workflow, carried from the selection pages and forms to the cycle page.
class Tool : public QObject
{
    Q_OBJECT
public:
    // A new Tool has an empty name, a controlIndex of -1 and every other value 0.
    explicit Tool(QObject *parent = nullptr);

    Q_INVOKABLE QString getName() const { return name; }
    Q_INVOKABLE void setName(const QString &value) { name = value; }
    Q_INVOKABLE void setNr(int value) { nr = value; }
    Q_INVOKABLE int getNr() const { return nr; }
    Q_INVOKABLE int getMeasurementNr() const { return measurementNr; }
    Q_INVOKABLE void setMeasurementNr(int value) { measurementNr = value; }
    Q_INVOKABLE void setRadius(double value) { radius = value; }
    Q_INVOKABLE double getRadius() const { return radius; }
    Q_INVOKABLE void setCornerRadius(double value) { cornerRadius = value; }
    Q_INVOKABLE double getCornerRadius() const { return cornerRadius; }
    Q_INVOKABLE void setNumberCuttingEdges(int value) { numberCuttingEdges = value; }
    Q_INVOKABLE int getNumberCuttingEdges() const { return numberCuttingEdges; }
    Q_INVOKABLE void setBreakageToleranceR(double value) { breakageToleranceR = value; }
    Q_INVOKABLE double getBreakageToleranceR() const { return breakageToleranceR; }
    Q_INVOKABLE void setBreakageToleranceL(double value) { breakageToleranceL = value; }
    Q_INVOKABLE double getBreakageToleranceL() const { return breakageToleranceL; }
    Q_INVOKABLE void setWearToleranceR(double value) { wearToleranceR = value; }
    Q_INVOKABLE double getWearToleranceR() const { return wearToleranceR; }
    Q_INVOKABLE void setWearToleranceL(double value) { wearToleranceL = value; }
    Q_INVOKABLE double getWearToleranceL() const { return wearToleranceL; }
    Q_INVOKABLE void setStartAngle(double value) { startAngle = value; }
    Q_INVOKABLE double getStartAngle() const { return startAngle; }
    Q_INVOKABLE void setTargetAngle(double value) { targetAngle = value; }
    Q_INVOKABLE double getTargetAngle() const { return targetAngle; }
    Q_INVOKABLE void setCylinderHeight(double value) { cylinderHeight = value; }
    Q_INVOKABLE double getCylinderHeight() const { return cylinderHeight; }
    Q_INVOKABLE void setTCTolerance(double value) { tcTolerance = value; }
    Q_INVOKABLE double getTCTolerance() const { return tcTolerance; }
    Q_INVOKABLE void setAxialPosRadius(double value) { axialPosRadius = value; }
    Q_INVOKABLE double getAxialPosRadius() const { return axialPosRadius; }
    // An hCode or dCode of 0 counts as not given in parameterHDAvailable.
    Q_INVOKABLE int getHCode() const { return hCode; }
    Q_INVOKABLE void setHCode(int value) { hCode = value; }
    Q_INVOKABLE int getDCode() const { return dCode; }
    Q_INVOKABLE void setDCode(int value) { dCode = value; }
    // True when both tool-offset numbers are given.
    Q_INVOKABLE bool parameterHDAvailable() const { return hCode != 0 && dCode != 0; }
    // The measuring mode of a tool identifier: 1 wear or compare, 2 breakage, 0 anything else.
    Q_INVOKABLE int getMeasuringMode(int toolID) const;
    // Clears the measured values; name, numbers and control stay.
    Q_INVOKABLE void setDefaults();
    // setDefaults keeps controlIndex, so it survives a reset of the measured values.
    Q_INVOKABLE int getControlIndex() const { return controlIndex; }
    Q_INVOKABLE void setControlIndex(int value) { controlIndex = value; }

private:
    // setDefaults writes the same zeros as these initializers into the fourteen members from
    // radius to dCode. After a reset, a Tool matches a new one except for name, nr, measurementNr
    // and controlIndex, and parameterHDAvailable answers false.
    QString name;
    int nr = 0;
    int measurementNr = 0;
    int controlIndex = -1;
    double radius = 0;
    double cornerRadius = 0;
    int numberCuttingEdges = 0;
    double breakageToleranceR = 0;
    double breakageToleranceL = 0;
    double wearToleranceR = 0;
    double wearToleranceL = 0;
    double startAngle = 0;
    double targetAngle = 0;
    double cylinderHeight = 0;
    double tcTolerance = 0;
    double axialPosRadius = 0;
    int hCode = 0;
    int dCode = 0;
};
