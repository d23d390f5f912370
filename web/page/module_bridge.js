"use strict";
// The page's side of the WebAssembly module: the events it raises, queued
// while another runs, and the texts it reads back.

// ---------------------------------------------------------------- events
//
// An event raised while none runs starts at once; one raised while another
// pauses waits in the queue, which the running event's pause takes, as the
// desktop program's pause runs the window events that arrive meanwhile.

const queue = [];
const afterSuccess = new Map();
let nextEventId = 1;
let running = false;
let wakePause = null;
let module = null;

function raise(kind, {field = 0, text = "", after} = {}) {
    const id = nextEventId++;
    if (after)
        afterSuccess.set(id, after);
    queue.push(`${id}\n${kind}\n${field}\n${text}`);
    if (wakePause) {
        const wake = wakePause;
        wakePause = null;
        wake();
    } else if (!running) {
        runQueue();
    }
}

async function runQueue() {
    running = true;
    try {
        await module.ccall("motorchar_run_queued_events", null, [], [], {async: true});
    } finally {
        running = false;
    }
    if (queue.length > 0)
        runQueue();
}

const moduleHandlers = {
    showState(json) {
        drawState(JSON.parse(json));
    },
    takeQueuedEvent() {
        return queue.length > 0 ? queue.shift() : null;
    },
    finishEvent(id, succeeded) {
        const after = afterSuccess.get(id);
        afterSuccess.delete(id);
        if (after && succeeded)
            after();
    },
    waitForEventOrTime(milliseconds) {
        return new Promise(resolve => {
            const timer = setTimeout(() => {
                wakePause = null;
                resolve();
            }, milliseconds);
            wakePause = () => {
                clearTimeout(timer);
                resolve();
            };
        });
    },
    showErrorBox(text) {
        return errorBox(text);
    },
};

function moduleText(name, from = module) {
    return from.UTF8ToString(from.ccall(name, "number", [], []));
}

// A text the module writes from two numbers.
function moduleCall(name, a, b, from = module) {
    return from.UTF8ToString(from.ccall(name, "number", ["number", "number"], [a, b]));
}

// The bytes as the module wrote them: a byte-order mark stays (text
// decoding would drop it).
function moduleBytes(name, from = module) {
    const start = from.ccall(name, "number", [], []);
    return from.HEAPU8.slice(start, from.HEAPU8.indexOf(0, start));
}
