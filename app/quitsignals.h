#pragma once

class QCoreApplication;

// Lets SIGTERM, SIGINT and SIGHUP (logging out, kill, closing the terminal) end the program through
// the application's normal quit, so everything done on quit (saving the settings) still happens.
// The handler only writes the signal number to a pipe; the event loop reads it and quits. A signal
// the program was started with ignored (nohup) stays ignored. Call once, after `app` exists.
bool quitOnTerminationSignals(QCoreApplication *app);
