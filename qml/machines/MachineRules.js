.pragma library
.import Vandrel.Data 1.0 as Data
// Keeps the default machine of the settings right when machines are deleted or edited. The
// settings hold the default machine as a row position of the machines model (`defaultMachine`)
// and, while the default machine is switched on, its control (`defaultControl`, full control
// list) and type (`defaultMachineType`). Every page that deletes or edits a machine goes through
// these functions: the machines list, the control-and-machine selection pages and the machine
// form.
//
// The default machine is switched on only while the list holds a machine: with none there is no
// control to take over, and every workflow would skip the control choice with no control at all.
//
//   defaultMachinePossible(model)
//       True while `model` holds a machine; the settings page refuses the switch otherwise.
//
//   dropDefaultMachineWithoutMachines(settings, model)
//       Settings that hold the default machine switched on while `model` holds no machine (as a
//       stored settings file may) get it switched off and its row cleared, as if the user had
//       never switched it on: the workflows offer the control choice. Run once at start. A list
//       whose read failed changes nothing.
//
//   followDefaultMachine(settings, model)
//       While the default machine is switched on and `model` holds its row: defaultControl and
//       defaultMachineType are taken from that machine, as machineEdited() takes them. Run at
//       start, after dropDefaultMachineWithoutMachines() (the settings file may be older than the
//       machine's last edit), and when the settings page makes a machine the default machine.
//
//   removeMachine(database, model, settings, row)
//       Deletes the machine at `row` of `model` from the database. Only when the database did
//       delete it:
//       - the default machine itself: the default machine is switched off and its row cleared
//         (enableDefaultMachine false, defaultMachine -1); defaultControl is left as it was;
//       - a machine above the default machine: defaultMachine moves up by one with its machine;
//       - a machine below it, or a stored row the model does not hold: nothing changes;
//       - the last machine of the list, whichever: the default machine is switched off as well.
//       Returns the outcome of the deletion (a DataBase.WriteOutcome): the database's, or Failed
//       for a `row` the model does not hold. `row` and the stored row count in the list as it was
//       before the deletion (the model drops the row as the database deletes it).
//
//   machineEdited(settings, row, controlIndex, type)
//       After the machine at `row` was saved with `controlIndex` (full control list) and `type`:
//       when it is the default machine and the default machine is switched on, defaultControl
//       and defaultMachineType follow it. A default control chosen on its own is never touched.
//
// A stored row outside the list (-1, or past the last machine) is never read as a machine:
// nothing would be found there but the model's empty row, whose control 0 is Brother.

function holdsRow(model, row) {
    return row >= 0 && row < model.rowCount()
}

function defaultMachinePossible(model) {
    return model.rowCount() > 0
}

function switchOffDefaultMachine(settings) {
    settings.enableDefaultMachine = false
    settings.defaultMachine = -1
}

function dropDefaultMachineWithoutMachines(settings, model) {
    // A list that could not be read (readFailure not 0: locked by another program, or not opened)
    // says nothing about the machines: the user's default machine is left as it is.
    if (settings.enableDefaultMachine && !defaultMachinePossible(model) && model.readFailure === 0)
        switchOffDefaultMachine(settings)
}

function followDefaultMachine(settings, model) {
    var row = settings.defaultMachine
    if (settings.enableDefaultMachine && holdsRow(model, row))
        machineEdited(settings, row, model.getControlIndex(row), model.getType(row))
}

function removeMachine(database, model, settings, row) {
    if (!holdsRow(model, row))
        return Data.DataBase.Failed
    var stored = settings.defaultMachine
    var storedHeld = holdsRow(model, stored)
    // the model still holds the deleted row
    var lastMachine = model.rowCount() === 1
    var outcome = database.deleteMachine(model.getId(row))
    if (outcome !== Data.DataBase.Done)
        return outcome
    if (lastMachine || (storedHeld && row === stored))
        switchOffDefaultMachine(settings)
    else if (storedHeld && row < stored)
        settings.defaultMachine = stored - 1
    return outcome
}

function machineEdited(settings, row, controlIndex, type) {
    if (row < 0 || row !== settings.defaultMachine || !settings.enableDefaultMachine)
        return
    settings.defaultControl = controlIndex
    settings.defaultMachineType = type
}
