.pragma library
.import "ControlRule.js" as ControlRule
// Page-stack and step-counting rules shared by the three product host pages (Raylance,
// TouchProbe, ToolSettingProbe). Each host keeps its own stack view and loaders (the hosted
// pages reach them by id) and hands them to these functions. The machines destination opens its
// machine form through the same hand-over.

// True while the settings make a workflow skip the control and machine selection page.
function hasDefault(settings) {
    return ControlRule.defaultInForce(settings)
}

// Creates the page of `loader` (its onLoaded runs the page's init()) and shows it on `stack`.
// A loader that is already active creates nothing and is not pushed a second time.
function pushLoader(stack, loader) {
    if (loader.active)
        return
    loader.active = true
    if (loader.item)
        stack.push(loader.item)
}

// The page on top of `stack`, or null for an empty stack.
function topPage(stack) {
    return stack.depth > 0 ? stack.get(stack.depth - 1) : null
}

function topTitle(stack) {
    var page = topPage(stack)
    return page ? page.titleName : ""
}

// Current step = depth of the stack, unless the page on top is one that is not counted.
// `skipMachineForm`: the machine input form leaves the step as it was.
// `skipCallView`: the full-screen call view leaves the step as it was.
function setCurrentDepth(app, stack, skipMachineForm, skipCallView) {
    var page = topPage(stack)
    if (page && skipMachineForm && page.pageName === "MachineInputPage")
        return
    if (page && skipCallView && page.pageName === "CycleCallPage")
        return
    app.setCurrentStepNr(stack.depth)
}

// With `max` given, the number of steps becomes `max`; without, the host's default:
// `fullRoad`, or one less while the selection page is left out.
function setMaxDepth(app, settings, max, fullRoad) {
    if (typeof max !== "undefined") {
        app.setMaxStepNr(max)
        console.log("setMaxDepth called with max-param")
        return
    }
    app.setMaxStepNr(hasDefault(settings) ? fullRoad - 1 : fullRoad)
}

// Opens the machine input form of `loader` to edit the machine with database id `id` at row
// `index` of the machines model.
function editMachine(loader, id, index) {
    loader.id = id
    loader.index = index
    loader.active = true
}

// Opens the machine input form of `loader` on `stack`: in edit mode when the loader holds a row
// index (0 or more), which is then used up; in add mode otherwise.
function openMachineForm(loader, stack) {
    var form = loader.item
    if (loader.index >= 0) {
        form.machineEditMode = true
        form.machineID = loader.id
        form.machineIndex = loader.index
        loader.index = -1
    }
    form.init()
    stack.push(form)
}

// One backward step. `rows` is the host's table of page names, tried top to bottom:
//   { name, loader, hideOnly, restore, restoreFirst, showBottomBar, showTitleBar, after }
// `loader` is deactivated (its page is destroyed), or only hidden when `hideOnly` is set.
// `restore` is true or a list of tool identifiers for which the default number of steps
// comes back; `restoreFirst` restores before the loader is deactivated.
// `tool` is the product's tool object (null when the product has none); its identifier is
// read right after the pop, before any page is destroyed.
function popOnePage(stack, rows, host, window, tool) {
    if (stack.depth <= 1)
        return
    var page = stack.pop()
    if (!page)
        return
    var toolId = tool ? tool.getNr() + tool.getMeasurementNr() : 0
    for (var i = 0; i < rows.length; ++i) {
        var row = rows[i]
        if (row.name !== page.pageName)
            continue
        var restore = row.restore === true
                || (Array.isArray(row.restore) && row.restore.some(function (id) { return id == toolId }))
        if (restore && row.restoreFirst)
            host.setMaxDepth()
        if (row.hideOnly)
            row.loader.visible = false
        else
            row.loader.active = false
        if (restore && !row.restoreFirst)
            host.setMaxDepth()
        if (row.showTitleBar)
            window.hideTitleBar = false
        if (row.showBottomBar)
            window.hideBottomBar = false
        if (row.after)
            row.after()
        return
    }
}

// Pops every page above the first, each through the host's whole backward step, then sets
// the current step and the default number of steps.
function backToRootPage(stack, host) {
    var n = stack.depth - 1
    for (var i = 0; i < n; ++i)
        stack.popOnePage()
    host.setCurrentDepth()
    host.setMaxDepth()
}

// Destroys every page of the host and builds its first page anew under the settings in force.
// `firstLoaders`: the loaders of the pages that can be the first page, in deactivation order.
function clearStack(stack, host, firstLoaders) {
    backToRootPage(stack, host)
    for (var i = 0; i < firstLoaders.length; ++i) {
        if (firstLoaders[i].active)
            firstLoaders[i].active = false
    }
    stack.clear()
    host.buildStack()
    host.setMaxDepth()
}

// The loaders (PageLoader) that `page`'s rows or Done can open, by the host's table `ahead`:
//   { pageName: [loaders] or function () { return [loaders] } }
function nextLoaders(ahead, page) {
    var next = page ? ahead[page.pageName] : null
    if (typeof next === "function")
        next = next()
    return next || []
}

// Pages made ahead. Run while `stack` is at rest: the pages that the page on top can open are
// made in idle time, so that its tap pushes a page that already exists; a page made ahead that no
// page on the stack can open any more is destroyed. (It is not dropped as soon as its page is left
// for another road: a page's destruction may reset the product's value objects, which is harmless
// only once the page that could open it is gone too.)
function settle(stack, ahead) {
    var wanted = []
    for (var i = 0; i < stack.depth; ++i)
        wanted = wanted.concat(nextLoaders(ahead, stack.get(i)))
    // the host's page loaders are children of its stack view
    var children = stack.children
    for (var j = 0; j < children.length; ++j) {
        var loader = children[j]
        if (loader.madeAhead !== undefined && wanted.indexOf(loader) < 0)
            loader.drop()
    }
    if (stack.busy)
        return
    var next = nextLoaders(ahead, topPage(stack))
    for (var n = 0; n < next.length; ++n)
        next[n].makeAhead()
}
