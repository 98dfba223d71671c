// The browser test's page: the players' page with this script after its own, around the same module. It
// hands the game a script and a seed from the address: test.html?script=<URL-encoded lines>&seed=N, and
// records the vibrations the game asks for.
(function () {
    'use strict';
    if (!window.Module) {
        return;
    }
    var URL_SCRIPT = '/url.script';
    var params = new URLSearchParams(window.location.search);
    var script = params.get('script');
    var seed = params.get('seed');
    var args = [];
    if (script !== null) {
        args.push('--script', URL_SCRIPT);
    }
    if (seed !== null) {
        args.push('--seed', seed);
    }
    window.Module.arguments = args;
    // Every vibration the game asks for, so the test can count them.
    window.orvantaVibrations = [];
    Object.defineProperty(navigator, 'vibrate', {
        configurable: true,
        value: function (pattern) {
            window.orvantaVibrations.push(pattern);
            return true;
        }
    });
    window.Module.preRun = [].concat(window.Module.preRun || [], [function () {
        if (script !== null) {
            FS.writeFile(URL_SCRIPT, script);
        }
    }]);
})();
