/*
 * Declares the machine model: a getter per column that takes a row and returns its cell as int or
 * text, and Roles numbered from FirstRole.
 */
#pragma once

#include "sqlrowmodel.h"

// The user's machines in the order they were added.
class MachineModel : public SqlRowModel
{
    Q_OBJECT
public:
    explicit MachineModel(QObject *parent = nullptr);

    Q_INVOKABLE int getId(int row) const;
    Q_INVOKABLE QString getNr(int row) const;
    Q_INVOKABLE QString getName(int row) const;
    Q_INVOKABLE QString getManufacturer(int row) const;
    Q_INVOKABLE int getType(int row) const;
    Q_INVOKABLE int getUnit(int row) const;
    Q_INVOKABLE QString getControl(int row) const;
    Q_INVOKABLE int getControlIndex(int row) const;
    Q_INVOKABLE QString getLocation(int row) const;

    // Roles follow the order of the constructor's list of columns; note that getNr returns text,
    // not a number.
    enum Roles {
        IdRole = FirstRole,
        NrRole,
        NameRole,
        ManufacturerRole,
        TypeRole,
        UnitRole,
        ControlRole,
        ControlIndexRole,
        LocationRole,
    };
};
