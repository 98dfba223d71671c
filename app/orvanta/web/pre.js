// Runs inside the module before the game starts: the command line, the data folder in the browser's
// persistent storage, and sound once the player has touched the page.
(function () {
    'use strict';
    var DATA = '/data';
    var URL_SCRIPT = '/url.script';
    var params = new URLSearchParams(window.location.search);
    var script = params.get('script');
    var seed = params.get('seed');

    // Tests drive the page through its address: ?script=<automation lines>&seed=N (docs/AUTOMATION.md).
    var args = ['--data-dir', DATA];
    if (script !== null) {
        args.push('--script', URL_SCRIPT);
    }
    if (seed !== null) {
        args.push('--seed', seed);
    }
    Module['arguments'] = args;

    Module['preRun'] = [].concat(Module['preRun'] || []);
    Module['preRun'].push(function () {
        FS.mkdir(DATA);
        FS.mount(IDBFS, {}, DATA);
        if (script !== null) {
            FS.writeFile(URL_SCRIPT, script);
        }
        // The game reads its save at start-up, so it waits until the stored folder is back in memory.
        addRunDependency('orvanta-data');
        FS.syncfs(true, function (error) {
            if (error) {
                console.error('orvanta: the saved data could not be read from the browser storage: ' + error);
            }
            removeRunDependency('orvanta-data');
        });
    });

    // One copy at a time; a request during a copy runs one more after it, so the last write is never lost.
    var copying = false;
    var again = false;
    function persist() {
        if (copying) {
            again = true;
            return;
        }
        copying = true;
        FS.syncfs(false, function (error) {
            copying = false;
            if (error) {
                console.error('orvanta: the data folder could not be stored in the browser: ' + error);
            }
            if (again) {
                again = false;
                persist();
            }
        });
    }
    Module['orvantaPersist'] = persist;
    Module['orvantaPersisting'] = function () {
        return copying || again;
    };

    // Browsers start sound only after a gesture, and a touch start is not one: resume on the release.
    function resumeAudio() {
        if (typeof AL === 'undefined' || !AL.contexts) {
            return;
        }
        for (var id in AL.contexts) {
            var context = AL.contexts[id];
            if (context && context.audioCtx && context.audioCtx.state === 'suspended') {
                context.audioCtx.resume();
            }
        }
    }
    ['touchend', 'pointerup', 'mouseup', 'keydown'].forEach(function (name) {
        document.addEventListener(name, resumeAudio, true);
    });
    Module['orvantaAudioState'] = function () {
        if (typeof AL === 'undefined' || !AL.currentCtx) {
            return 'none';
        }
        return AL.currentCtx.audioCtx.state;
    };
})();
