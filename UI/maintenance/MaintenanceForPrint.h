#pragma once
// One rule for every maintenance page and a print: when a print starts, from the screen or from
// the slicer's "M23", each maintenance page that moves or heats the machine is closed first, with
// its own safe stop sent at once, before the print sends anything. A page closed so sends nothing
// afterwards, so no stop or motor-off command of a page lands inside the print.
//
// The print page's start and the slicer's start call this before their first command.
void closeMaintenancePagesForPrint();

// A jog, homing or levelling page going away leaves the machine READY for the slicer, unless the
// page was closed for a print or a print page exists: the print owns both values then.
void machineReadyAfterPage(bool closedForPrint);
