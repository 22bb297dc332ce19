/*
 * Builds the machine model on SqlRowModel over MachineTable and gives QML one getter per column.
 * Each getter reads a cell with valueAt and converts it, and each is written out by hand.
 */
#include "machinemodel.h"

// Passes nullptr where FavoritesModel passes ProductID; the pairs follow the Roles order of
// machinemodel.h.
MachineModel::MachineModel(QObject *parent)
    : SqlRowModel("MachineTable", nullptr,
                  {{"id", "id"},
                   {"nr", "Nr"},
                   {"name", "Name"},
                   {"manufacturer", "Manufacturer"},
                   {"type", "Type"},
                   {"unit", "Unit"},
                   {"control", "Control"},
                   {"controlIndex", "ControlIndex"},
                   {"location", "Location"}},
                  parent)
{ }

int MachineModel::getId(int row) const
{
    return valueAt(row, IdRole).toInt();
}
QString MachineModel::getNr(int row) const
{
    return valueAt(row, NrRole).toString();
}
QString MachineModel::getName(int row) const
{
    return valueAt(row, NameRole).toString();
}
QString MachineModel::getManufacturer(int row) const
{
    return valueAt(row, ManufacturerRole).toString();
}
int MachineModel::getType(int row) const
{
    return valueAt(row, TypeRole).toInt();
}
int MachineModel::getUnit(int row) const
{
    // A plain toInt, unlike FavoritesModel::getUnit, which goes through DataBase::unitOf.
    return valueAt(row, UnitRole).toInt();
}
QString MachineModel::getControl(int row) const
{
    return valueAt(row, ControlRole).toString();
}
int MachineModel::getControlIndex(int row) const
{
    return valueAt(row, ControlIndexRole).toInt();
}
QString MachineModel::getLocation(int row) const
{
    return valueAt(row, LocationRole).toString();
}
