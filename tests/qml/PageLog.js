.pragma library
// Reading the start and the end of the pages' lives from the log (testSupport.logLines()): a page
// logs "Init done from " and "Cleanup done from " with its name.

// "Init" and "Cleanup" for the lines of `lines` that begin and end the life of page `name`.
function lifeOf(lines, name) {
    return lines.filter(function (line) {
        return line === "Init done from " + name || line === "Cleanup done from " + name
    }).map(function (line) {
        return line.split(" ")[0]
    })
}

// Names of the pages whose "Cleanup done from" `lines` hold without an "Init done from" of the
// same page before it.
function unpairedCleanups(lines) {
    var open = {}
    var unpaired = []
    lines.forEach(function (line) {
        var m = /^(Init|Cleanup) done from (\S+)$/.exec(line)
        if (!m)
            return
        var n = open[m[2]] || 0
        if (m[1] === "Init")
            open[m[2]] = n + 1
        else if (n > 0)
            open[m[2]] = n - 1
        else
            unpaired.push(m[2])
    })
    return unpaired
}
