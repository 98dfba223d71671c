"""Serves the browser build's folder on 127.0.0.1 (or the address given) with the MIME types it needs.

    python3 scripts/web_serve.py FOLDER [--port 8080] [--bind 127.0.0.1]
"""
import argparse
import functools
import http.server
import sys


class GameRequestHandler(http.server.SimpleHTTPRequestHandler):
    # Browsers compile a module while it downloads only when it comes as application/wasm.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".data": "application/octet-stream",
        ".js": "text/javascript",
        ".html": "text/html; charset=utf-8",
    }

    def end_headers(self):
        # A new build is picked up on the next load instead of a cached older module.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


def make_server(folder, bind="127.0.0.1", port=8080, verbose=False):
    handler = functools.partial(GameRequestHandler, directory=folder)
    server = http.server.ThreadingHTTPServer((bind, port), handler)
    server.verbose = verbose
    return server


def main():
    parser = argparse.ArgumentParser(description="Serve the browser build of Orvanta.")
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--bind", default="127.0.0.1",
                        help="address to listen on; 0.0.0.0 lets a phone on the local network connect")
    args = parser.parse_args()
    server = make_server(args.folder, args.bind, args.port, verbose=True)
    host = "127.0.0.1" if args.bind in ("0.0.0.0", "") else args.bind
    print(f"Serving {args.folder} on http://{host}:{server.server_address[1]}/ (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
