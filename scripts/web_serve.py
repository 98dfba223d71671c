"""Serves the browser build's folder on 127.0.0.1 (or the address given) with the MIME types it needs,
gzip-compressed for browsers that take it.

    python3 scripts/web_serve.py FOLDER [--port 8080] [--bind 127.0.0.1]
"""
import argparse
import functools
import gzip
import http.server
import io
import os
import sys
import threading


class GameRequestHandler(http.server.SimpleHTTPRequestHandler):
    # Browsers compile a module while it downloads only when it comes as application/wasm.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".data": "application/octet-stream",
        ".js": "text/javascript",
        ".html": "text/html; charset=utf-8",
    }

    # The module and the assets shrink to a fifth with gzip; each file is compressed once per server.
    _compressed = {}
    _lock = threading.Lock()

    def send_head(self):
        path = self.translate_path(self.path)
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not os.path.isfile(path):
            return super().send_head()
        stat = os.stat(path)
        key = (path, stat.st_mtime_ns, stat.st_size)
        with self._lock:
            body = self._compressed.get(key)
            if body is None:
                with open(path, "rb") as f:
                    body = gzip.compress(f.read(), compresslevel=6)
                self._compressed[key] = body
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        return io.BytesIO(body)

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
