/*
 * Declares the favorites model for QML: one Q_INVOKABLE getter per column and the Roles enum that
 * numbers the columns from SqlRowModel's FirstRole. Each getter takes a row and returns its cell
 * as a fixed type. The enum and the constructor's list of columns run in the same order.
 */
#pragma once

#include "sqlrowmodel.h"

// All stored favorites, every column of FavoriteTable, grouped by ascending product code and
// within a product in the order they were stored.
class FavoritesModel : public SqlRowModel
{
    Q_OBJECT
public:
    explicit FavoritesModel(QObject *parent = nullptr);

    Q_INVOKABLE int getId(int row) const;
    Q_INVOKABLE int getProductID(int row) const;
    Q_INVOKABLE QString getProduct(int row) const;
    Q_INVOKABLE int getContentID(int row) const;
    Q_INVOKABLE QString getContentName(int row) const;
    Q_INVOKABLE QString getControl(int row) const;
    Q_INVOKABLE int getControlIndex(int row) const;
    Q_INVOKABLE double getRadius(int row) const;
    Q_INVOKABLE double getCornerRadius(int row) const;
    Q_INVOKABLE double getWearToleranceR(int row) const;
    Q_INVOKABLE double getWearToleranceL(int row) const;
    Q_INVOKABLE int getNumberCuttingEdges(int row) const;
    Q_INVOKABLE double getBreakageToleranceR(int row) const;
    Q_INVOKABLE double getBreakageToleranceL(int row) const;
    Q_INVOKABLE double getCylinderHeight(int row) const;
    Q_INVOKABLE double getTCTolerance(int row) const;
    Q_INVOKABLE double getAxialPosRadius(int row) const;
    Q_INVOKABLE int getHCode(int row) const;
    Q_INVOKABLE int getDCode(int row) const;
    Q_INVOKABLE QString getFavoriteName(int row) const;
    // Read with QVariant::toBool, which gives false for 0, empty text, "0" or "false".
    Q_INVOKABLE bool isFavorite(int row) const;
    // Reads the Dimension column and takes true as absolute dimensioning.
    Q_INVOKABLE bool isDimensionAbsolute(int row) const;
    Q_INVOKABLE double getTouchingPositionX(int row) const;
    Q_INVOKABLE double getTouchingPositionY(int row) const;
    Q_INVOKABLE double getTouchingPositionZ(int row) const;
    Q_INVOKABLE double getPositionTolerance(int row) const;
    Q_INVOKABLE double getNominalPosX(int row) const;
    Q_INVOKABLE double getNominalPosY(int row) const;
    Q_INVOKABLE double getNominalPosZ(int row) const;
    Q_INVOKABLE int getToolNumber(int row) const;
    Q_INVOKABLE double getWpWidth(int row) const;
    // Returned as text, not as a number like getToolNumber.
    Q_INVOKABLE QString getNumberWCS(int row) const;
    Q_INVOKABLE double getFirstTouchingAngle(int row) const;
    Q_INVOKABLE double getSecondTouchingAngle(int row) const;
    Q_INVOKABLE double getThirdTouchingAngle(int row) const;
    Q_INVOKABLE double getMeasuringPosZ(int row) const;
    Q_INVOKABLE double getSafetyDistance(int row) const;
    Q_INVOKABLE QString getMeasuringDirection(int row) const;
    // Read through a double and cut to an int, so 1.0 stored as text still gives 1.
    Q_INVOKABLE int getValueComponentAvailable(int row) const;
    // True for any nonzero number in the cell, not for any nonempty text.
    Q_INVOKABLE bool isReferencing(int row) const;
    Q_INVOKABLE QString getCycleCall(int row) const;

    // The unit of `row` as DataBase::unitOf() reads it: Millimetre, Inch, NoUnit, or NotAUnit for
    // a cell changed outside the program (such a favorite is not opened). NoUnit for a row outside
    // the model.
    Q_INVOKABLE int getUnit(int row) const;

    // Role numbers start at SqlRowModel's FirstRole and rise by one, in the order of the
    // constructor's list of columns; the getters pass them to valueAt.
    enum Roles {
        IdRole = FirstRole,
        ProductIDRole,
        ProductRole,
        ContentIDRole,
        ContentNameRole,
        ControlRole,
        ControlIndexRole,
        RadiusRole,
        CornerRadiusRole,
        WearToleranceRRole,
        WearToleranceLRole,
        NumberCuttingEdgesRole,
        BreakageToleranceRRole,
        BreakageToleranceLRole,
        CylinderHeightRole,
        TCToleranceRole,
        AxialPosRadiusRole,
        HCodeRole,
        DCodeRole,
        FavoriteNameRole,
        IsFavoriteRole,
        DimensionRole,
        TouchingPositionXRole,
        TouchingPositionYRole,
        TouchingPositionZRole,
        PositionToleranceRole,
        NominalPosXRole,
        NominalPosYRole,
        NominalPosZRole,
        ToolNumberRole,
        WpWidthRole,
        NumberWCSRole,
        FirstTouchingAngleRole,
        SecondTouchingAngleRole,
        ThirdTouchingAngleRole,
        MeasuringPosZRole,
        SafetyDistanceRole,
        MeasuringDirectionRole,
        ValueComponentAvailableRole,
        ReferencingRole,
        CycleCallRole,
        // Last in the list, and read by getUnit through DataBase::unitOf instead of a plain
        // conversion. A new role goes at the same place as its column in the constructor's list.
        UnitRole,
    };
};
