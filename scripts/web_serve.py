"""Serves the browser build's folder on 127.0.0.1 (or the address given) with the MIME types it needs,
gzip-compressed for browsers that take it. Files named by their content (index.<hash>.js and the like) may be
kept by browsers for good; the page itself is revalidated on every visit (ETag and Last-Modified), so a new
build reaches the player at once and an unchanged one costs a 304.

    python3 scripts/web_serve.py FOLDER [--port 8080] [--bind 127.0.0.1]
"""
import argparse
import email.utils
import functools
import gzip
import http.server
import io
import os
import re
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
        ".webmanifest": "application/manifest+json",
        ".ico": "image/x-icon",
    }

    # The module and the assets shrink to a fifth with gzip; each file is compressed once per server.
    _compressed = {}
    _lock = threading.Lock()

    # The build names every file but the page by the first 16 hex digits of its content's hash.
    CONTENT_NAMED = re.compile(r"\.[0-9a-f]{16}\.[a-z]+$")
    FOR_GOOD = "public, max-age=31536000, immutable"

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()
        stat = os.stat(path)
        compress = "gzip" in self.headers.get("Accept-Encoding", "")
        # The compressed and the plain body are two representations: each has its own tag.
        etag = f'"{stat.st_size:x}-{stat.st_mtime_ns:x}{"-gzip" if compress else ""}"'
        if self._not_modified(etag, stat.st_mtime):
            self.send_response(304)
            self._send_cache_headers(path, etag, stat.st_mtime)
            self.end_headers()
            return None
        if compress:
            body = self._gzip(path, stat)
        else:
            with open(path, "rb") as f:
                body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        if compress:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self._send_cache_headers(path, etag, stat.st_mtime)
        self.end_headers()
        return io.BytesIO(body)

    def _gzip(self, path, stat):
        key = (path, stat.st_mtime_ns, stat.st_size)
        with self._lock:
            body = self._compressed.get(key)
            if body is None:
                with open(path, "rb") as f:
                    body = gzip.compress(f.read(), compresslevel=6)
                self._compressed[key] = body
        return body

    def _not_modified(self, etag, mtime):
        tags = self.headers.get("If-None-Match")
        if tags is not None:
            return any(tag.strip().removeprefix("W/") in (etag, "*") for tag in tags.split(","))
        since = self.headers.get("If-Modified-Since")
        if since is None:
            return False
        try:
            return int(mtime) <= email.utils.parsedate_to_datetime(since).timestamp()
        except (TypeError, ValueError, OverflowError):
            return False

    def _send_cache_headers(self, path, etag, mtime):
        named = self.CONTENT_NAMED.search(os.path.basename(path)) is not None
        self.send_header("Cache-Control", self.FOR_GOOD if named else "no-cache")
        self.send_header("ETag", etag)
        self.send_header("Last-Modified", self.date_time_string(int(mtime)))
        self.send_header("Vary", "Accept-Encoding")

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


def make_server(folder, bind="127.0.0.1", port=8080, verbose=False, handler=None):
    handler = functools.partial(handler or GameRequestHandler, directory=folder)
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
