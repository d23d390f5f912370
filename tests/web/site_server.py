"""A static web server for the hosted site, as a course site serves it: on
127.0.0.1 at a free port, in a thread of its own, with the MIME types the
site needs and, where asked, gzip for browsers that accept it. It counts
the bytes of the bodies it sends, for the benchmark.
"""

import functools
import gzip
import http.server
import pathlib
import threading

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
         ".webmanifest": "application/manifest+json", ".png": "image/png", ".svg": "image/svg+xml",
         ".woff2": "font/woff2"}
# Compressed as a static server's usual settings do: text, and the module.
COMPRESSED = {".html", ".js", ".wasm", ".webmanifest", ".svg"}


def gzipped(data):
    """The bytes as the server sends them to a browser that accepts gzip."""
    return gzip.compress(data, compresslevel=6, mtime=0)


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        path = self.server.root / self.path.split("?")[0].lstrip("/")
        if path.is_dir():
            path /= "index.html"
        if not path.resolve().is_relative_to(self.server.root) or not path.is_file():
            self.send_error(404)
            return
        body = path.read_bytes()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(path.suffix, "application/octet-stream"))
        if self.server.gzip and path.suffix in COMPRESSED and "gzip" in self.headers.get("Accept-Encoding", ""):
            body = self.server.compressed(path)
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)
        self.server.bytes_sent += len(body)

    def log_message(self, *arguments):
        pass


class SiteServer(http.server.ThreadingHTTPServer):
    """Serves the folder from the moment it is made until stop()."""

    def __init__(self, root, gzip=False):
        super().__init__(("127.0.0.1", 0), Handler)
        self.root = pathlib.Path(root).resolve()
        self.gzip = gzip
        self.bytes_sent = 0
        self.url = f"http://127.0.0.1:{self.server_address[1]}/"
        self.thread = threading.Thread(target=self.serve_forever, daemon=True)
        self.thread.start()

    @functools.cache
    def compressed(self, path):
        return gzipped(path.read_bytes())

    def stop(self):
        self.shutdown()
        self.server_close()
        self.thread.join()
