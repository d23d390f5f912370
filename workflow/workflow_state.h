#pragma once

// The workflow: the state of everything the six windows show and of every
// command's availability, and the events that change it. The windows only
// draw this state and raise the events; results pass between steps as the
// texts shown, so a later event reads back what an earlier one displayed.
//
//   user edits input  -> inputChanged     (Enter on or off; parameters and table cleared)
//   Enter             -> enterParameters  (five parameters revealed 200 ms apart)
//   Calculate         -> calculateTable   (twenty columns revealed 100 ms apart)
//   chart activated   -> plotChart        (the table's 21 points, in place of any before)
//   Reset             -> resetParameters  (parameters, table, chart and sheet emptied)

#include "workflow/workflow.h" // class Workflow, and with it workflow/state.h
