.pragma library
// The default control decides which product workflows can serve it: a Fagor control has no laser
// cycles and a Heidenhain control no touch-probe cycles here. The rule is in force while a default
// control or a default machine is switched on; `defaultControl` then holds its row of the full
// control list (the machine's control for a default machine).

var rowRaylance = 1
var rowTouchProbe = 2
var controlFagor = 1
var controlHeidenhain = 3

function defaultInForce(settings) {
    return !!settings && (settings.enableDefaultControl || settings.enableDefaultMachine)
}

// True when the destination `row` of the navigation model is closed by the default control.
function closesDestination(settings, row) {
    if (!defaultInForce(settings))
        return false
    if (row === rowRaylance)
        return settings.defaultControl === controlFagor
    if (row === rowTouchProbe)
        return settings.defaultControl === controlHeidenhain
    return false
}
