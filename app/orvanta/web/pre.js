// Runs inside the module before the game starts: the data folder in the browser's persistent storage, written
// only while it is still the one this tab read, and sound once the player has touched the page.
(function () {
    'use strict';
    var DATA = '/data';
    // Beside the save: counts the writes of the folder, so a tab can tell that another one wrote since.
    var GENERATION = DATA + '/orvanta_generation';

    // The page's own arguments go after the data folder; the players' page gives none.
    Module['arguments'] = ['--data-dir', DATA].concat(Module['arguments'] || []);

    // The generation this tab read at start or wrote last; a stored one of another number is another tab's.
    var generation = 0;
    var stopped = false;

    function parseGeneration(bytes) {
        var number = parseInt(new TextDecoder().decode(bytes), 10);
        return isFinite(number) ? number : 0;
    }

    Module['preRun'] = [].concat(Module['preRun'] || []);
    Module['preRun'].push(function () {
        FS.mkdir(DATA);
        FS.mount(IDBFS, {}, DATA);
        // The game reads its save at start-up, so it waits until the stored folder is back in memory.
        addRunDependency('orvanta-data');
        FS.syncfs(true, function (error) {
            if (error) {
                console.error('orvanta: the saved data could not be read from the browser storage: ' + error);
            }
            if (FS.analyzePath(GENERATION).exists) {
                generation = parseGeneration(FS.readFile(GENERATION));
            }
            removeRunDependency('orvanta-data');
        });
    });

    function storedGeneration(done) {
        IDBFS.getDB(DATA, function (error, db) {
            if (error) {
                done(error);
                return;
            }
            var request;
            try {
                request = db.transaction([IDBFS.DB_STORE_NAME], 'readonly').objectStore(IDBFS.DB_STORE_NAME)
                    .get(GENERATION);
            } catch (e) {
                done(e);
                return;
            }
            request.onsuccess = function () {
                var entry = request.result;
                done(null, entry && entry.contents ? parseGeneration(entry.contents) : 0);
            };
            request.onerror = function () {
                done(request.error);
            };
        });
    }

    function silence() {
        if (typeof AL === 'undefined' || !AL.contexts) {
            return;
        }
        for (var id in AL.contexts) {
            var context = AL.contexts[id];
            if (context && context.audioCtx) {
                context.audioCtx.suspend();
            }
        }
    }

    // Ends the game without another write: the stored folder is no longer this tab's.
    function halt() {
        if (stopped) {
            return;
        }
        stopped = true;
        Module['_orvanta_stop']();
        silence();
    }

    Module['orvantaHalt'] = halt;

    // One copy at a time; a request during a copy runs one more after it, so the last write is never lost.
    var copying = false;
    var again = false;
    function copied() {
        copying = false;
        if (again) {
            again = false;
            persist();
        }
    }
    function persist() {
        if (stopped) {
            return;
        }
        if (copying) {
            again = true;
            return;
        }
        copying = true;
        storedGeneration(function (error, stored) {
            if (error) {
                console.error('orvanta: the browser storage could not be checked before a write: ' + error);
                copied();
                return;
            }
            if (stored !== generation) {
                console.error('orvanta: another tab wrote the saved game (generation ' + stored + ', this tab ' +
                              'read ' + generation + '): this tab stops and writes nothing');
                again = false;
                copying = false;
                halt();
                if (Module['orvantaTakenOver']) {
                    Module['orvantaTakenOver']();
                }
                return;
            }
            generation = stored + 1;
            FS.writeFile(GENERATION, String(generation));
            FS.syncfs(false, function (syncError) {
                if (syncError) {
                    console.error('orvanta: the data folder could not be stored in the browser: ' + syncError);
                }
                copied();
            });
        });
    }
    Module['orvantaPersist'] = persist;
    Module['orvantaPersisting'] = function () {
        return copying || again;
    };

    // Another tab takes the game over: save, wait until the copy is stored, then stop for good.
    Module['orvantaStop'] = function (done) {
        if (stopped) {
            done();
            return;
        }
        Module['_orvanta_stop']();
        silence();
        (function wait() {
            if (copying || again) {
                setTimeout(wait, 20);
                return;
            }
            stopped = true;
            done();
        })();
    };

    // Browsers start sound only after a gesture, and a touch start is not one: resume on the release.
    function resumeAudio() {
        if (stopped || typeof AL === 'undefined' || !AL.contexts) {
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
