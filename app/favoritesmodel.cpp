/*
 * Builds the favorites model on SqlRowModel by naming FavoriteTable, the ProductID column and the
 * pairs of role names and columns, then gives QML one getter per column. Each getter asks the base
 * class for one cell with valueAt(row, role) and converts the QVariant to a fixed type. Most
 * getters come from one macro. Three read their cell in their own way: two through a double, and
 * the unit through DataBase::unitOf.
 */
#include "favoritesmodel.h"

#include "database.h"

// Each pair maps a QML role name to a FavoriteTable column. The pairs follow the Roles enum of
// favoritesmodel.h one for one, 42 of each, from IdRole to UnitRole, so a column added or moved
// here needs its role at the same place there. Some names differ from their column:
// touchingPositionX reads TouchingPosX and wpWidth reads WPWidth.
FavoritesModel::FavoritesModel(QObject *parent)
    : SqlRowModel("FavoriteTable", "ProductID",
                  {{"id", "id"},
                   {"productID", "ProductID"},
                   {"product", "Product"},
                   {"contentID", "ContentID"},
                   {"contentName", "ContentName"},
                   {"control", "Control"},
                   {"controlIndex", "ControlIndex"},
                   {"radius", "Radius"},
                   {"cornerRadius", "CornerRadius"},
                   {"wearToleranceR", "WearToleranceR"},
                   {"wearToleranceL", "WearToleranceL"},
                   {"numberCuttingEdges", "NumberCuttingEdges"},
                   {"breakageToleranceR", "BreakageToleranceR"},
                   {"breakageToleranceL", "BreakageToleranceL"},
                   {"cylinderHeight", "CylinderHeight"},
                   {"tcTolerance", "TCTolerance"},
                   {"axialPosRadius", "AxialPosRadius"},
                   {"hCode", "HCode"},
                   {"dCode", "DCode"},
                   {"favoriteName", "FavoriteName"},
                   {"isFavorite", "IsFavorite"},
                   {"dimension", "Dimension"},
                   {"touchingPositionX", "TouchingPosX"},
                   {"touchingPositionY", "TouchingPosY"},
                   {"touchingPositionZ", "TouchingPosZ"},
                   {"positionTolerance", "PositionTolerance"},
                   {"nominalPosX", "NominalPosX"},
                   {"nominalPosY", "NominalPosY"},
                   {"nominalPosZ", "NominalPosZ"},
                   {"toolNumber", "ToolNumber"},
                   {"wpWidth", "WPWidth"},
                   {"numberWCS", "NumberWCS"},
                   {"firstTouchingAngle", "FirstTouchingAngle"},
                   {"secondTouchingAngle", "SecondTouchingAngle"},
                   {"thirdTouchingAngle", "ThirdTouchingAngle"},
                   {"measuringPosZ", "MeasuringPosZ"},
                   {"safetyDistance", "SafetyDistance"},
                   {"measuringDirection", "MeasuringDirection"},
                   {"valueComponentAvailable", "ValueComponentAvailable"},
                   {"referencing", "Referencing"},
                   {"cycleCall", "CycleCall"},
                   {"unit", "Unit"}},
                  parent)
{ }

#define TARNWICK_GETTER(Type, name, role, conversion)                                                        \
    Type FavoritesModel::name(int row) const                                                                 \
    {                                                                                                        \
        return valueAt(row, role).conversion();                                                              \
    }

// Type and conversion go together on each line. getNumberWCS is read as text, and
// isDimensionAbsolute reads the Dimension cell as a bool.
TARNWICK_GETTER(int, getId, IdRole, toInt)
TARNWICK_GETTER(int, getProductID, ProductIDRole, toInt)
TARNWICK_GETTER(QString, getProduct, ProductRole, toString)
TARNWICK_GETTER(int, getContentID, ContentIDRole, toInt)
TARNWICK_GETTER(QString, getContentName, ContentNameRole, toString)
TARNWICK_GETTER(QString, getControl, ControlRole, toString)
TARNWICK_GETTER(int, getControlIndex, ControlIndexRole, toInt)
TARNWICK_GETTER(double, getRadius, RadiusRole, toDouble)
TARNWICK_GETTER(double, getCornerRadius, CornerRadiusRole, toDouble)
TARNWICK_GETTER(double, getWearToleranceR, WearToleranceRRole, toDouble)
TARNWICK_GETTER(double, getWearToleranceL, WearToleranceLRole, toDouble)
TARNWICK_GETTER(int, getNumberCuttingEdges, NumberCuttingEdgesRole, toInt)
TARNWICK_GETTER(double, getBreakageToleranceR, BreakageToleranceRRole, toDouble)
TARNWICK_GETTER(double, getBreakageToleranceL, BreakageToleranceLRole, toDouble)
TARNWICK_GETTER(double, getCylinderHeight, CylinderHeightRole, toDouble)
TARNWICK_GETTER(double, getTCTolerance, TCToleranceRole, toDouble)
TARNWICK_GETTER(double, getAxialPosRadius, AxialPosRadiusRole, toDouble)
TARNWICK_GETTER(int, getHCode, HCodeRole, toInt)
TARNWICK_GETTER(int, getDCode, DCodeRole, toInt)
TARNWICK_GETTER(QString, getFavoriteName, FavoriteNameRole, toString)
TARNWICK_GETTER(bool, isFavorite, IsFavoriteRole, toBool)
TARNWICK_GETTER(bool, isDimensionAbsolute, DimensionRole, toBool)
TARNWICK_GETTER(double, getTouchingPositionX, TouchingPositionXRole, toDouble)
TARNWICK_GETTER(double, getTouchingPositionY, TouchingPositionYRole, toDouble)
TARNWICK_GETTER(double, getTouchingPositionZ, TouchingPositionZRole, toDouble)
TARNWICK_GETTER(double, getPositionTolerance, PositionToleranceRole, toDouble)
TARNWICK_GETTER(double, getNominalPosX, NominalPosXRole, toDouble)
TARNWICK_GETTER(double, getNominalPosY, NominalPosYRole, toDouble)
TARNWICK_GETTER(double, getNominalPosZ, NominalPosZRole, toDouble)
TARNWICK_GETTER(int, getToolNumber, ToolNumberRole, toInt)
TARNWICK_GETTER(double, getWpWidth, WpWidthRole, toDouble)
TARNWICK_GETTER(QString, getNumberWCS, NumberWCSRole, toString)
TARNWICK_GETTER(double, getFirstTouchingAngle, FirstTouchingAngleRole, toDouble)
TARNWICK_GETTER(double, getSecondTouchingAngle, SecondTouchingAngleRole, toDouble)
TARNWICK_GETTER(double, getThirdTouchingAngle, ThirdTouchingAngleRole, toDouble)
TARNWICK_GETTER(double, getMeasuringPosZ, MeasuringPosZRole, toDouble)
TARNWICK_GETTER(double, getSafetyDistance, SafetyDistanceRole, toDouble)
TARNWICK_GETTER(QString, getMeasuringDirection, MeasuringDirectionRole, toString)
TARNWICK_GETTER(QString, getCycleCall, CycleCallRole, toString)

#undef TARNWICK_GETTER

int FavoritesModel::getValueComponentAvailable(int row) const
{
    // The cell is read as a double and cut toward zero rather than read with toInt. A cell holding
    // the text "1.0" gives 1, where toInt on that text would fail and give 0; 2.9 gives 2.
    return int(valueAt(row, ValueComponentAvailableRole).toDouble());
}

bool FavoritesModel::isReferencing(int row) const
{
    // Any nonzero number counts as referencing: 1 and 0.5 give true, while 0 and text that is no
    // number give false. QVariant::toBool would instead call the text "0.0" true.
    return valueAt(row, ReferencingRole).toDouble() != 0.0;
}

int FavoritesModel::getUnit(int row) const
{
    // The cell goes to DataBase::unitOf unconverted, so that call alone decides which stored text
    // or number means which unit.
    return DataBase::unitOf(valueAt(row, UnitRole));
}
