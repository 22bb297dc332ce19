/*
 * Builds a touch-probe task in its start state and turns a work-offset text into its bare number.
 */
#include "workpiecemeasurement.h"

WorkpieceMeasurement::WorkpieceMeasurement(QObject *parent)
    : QObject(parent)
{
    // Assigns the same values as the member initializers, so for a new object this call only
    // repeats them.
    setDefaults();
}

void WorkpieceMeasurement::setDefaults()
{
    numberWCS.clear();
    dimensionAbsolute = false;
    touchingPositionX = NotGiven;
    touchingPositionY = NotGiven;
    touchingPositionZ = NotGiven;
    positionTolerance = 0;
    nominalPosX = NotGiven;
    nominalPosY = NotGiven;
    nominalPosZ = NotGiven;
    toolNumber = 0;
    wpWidth = 0;
    firstTouchingAngle = NotGiven;
    secondTouchingAngle = NotGiven;
    thirdTouchingAngle = NotGiven;
    measuringPosZ = NotGiven;
    safetyDistance = 0;
    measuringDirection.clear();
    valueComponentAvailable = 0;
    referencing = false;
}

QString WorkpieceMeasurement::getCorrectWCSNr(const QString &numberWCS) const
{
    // Looks for a G anywhere, in either case, then drops only the first character: "g55" gives
    // "55".
    if (numberWCS.contains(QLatin1Char('G'), Qt::CaseInsensitive))
        return numberWCS.mid(1);
    return numberWCS;
}
