// The browser test's page: the players' page with this script after its own, around the same module. It
// hands the game a script and a seed from the address: test.html?script=<URL-encoded lines>&seed=N.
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
    window.Module.preRun = [].concat(window.Module.preRun || [], [function () {
        if (script !== null) {
            FS.writeFile(URL_SCRIPT, script);
        }
    }]);
})();
