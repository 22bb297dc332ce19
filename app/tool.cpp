/*
 * Turns a tool identifier into a measuring mode, and resets a Tool's measured values.
 */
#include "tool.h"

Tool::Tool(QObject *parent)
    : QObject(parent)
{ }

int Tool::getMeasuringMode(int toolID) const
{
    // The identifier splits into its hundreds group and its last two digits: 20433 gives toolNr
    // 20400 and measurement 33, which the switch maps to 2.
    const int toolNr = toolID / 100 * 100;
    const int measurement = toolID % 100;
    // The identifier 40600 gives 1 before the switch is reached, although its group 40600 has no
    // case there.
    if (toolID == 40600)
        return 1;
    switch (toolNr) {
    case 10100:
    case 10200:
        // Drill and tap know only the plain wear and breakage measurements.
        if (measurement == 20)
            return 1;
        if (measurement == 30)
            return 2;
        return 0;
    case 20100:
    case 20200:
    case 20400:
    case 20600:
    case 20800:
        if (measurement == 20 || measurement == 21 || measurement == 23)
            return 1;
        if (measurement == 30 || measurement == 33 || measurement == 34)
            return 2;
        return 0;
    default:
        return 0;
    }
}

void Tool::setDefaults()
{
    radius = 0;
    cornerRadius = 0;
    numberCuttingEdges = 0;
    breakageToleranceR = 0;
    breakageToleranceL = 0;
    wearToleranceR = 0;
    wearToleranceL = 0;
    startAngle = 0;
    targetAngle = 0;
    cylinderHeight = 0;
    tcTolerance = 0;
    axialPosRadius = 0;
    hCode = 0;
    dCode = 0;
}
