#!/usr/bin/env python3
"""Serves the page's folder on 127.0.0.1 as a static host should: .wasm as application/wasm,
the manifest as application/manifest+json, a file's precompressed copy beside it (.br, then
.gz; none older than the file) with Content-Encoding where the request accepts that encoding,
and every response with the page's Content-Security-Policy.

    serve.py FOLDER [PORT]      PORT 0 or none: a free one

Prints the address on its first line once it is listening.
"""

import functools
import http.server
import os
import pathlib
import sys

POLICY_FILE = pathlib.Path(__file__).with_name("content-security-policy.txt")

# The precompressed copies looked for, the better first.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def quality(parameters):
    """The q of an Accept-Encoding item's parameters: 1 where none is given, 0 where unreadable."""
    for parameter in parameters.split(";"):
        name, _, value = parameter.strip().partition("=")
        if name.strip().lower() == "q":
            try:
                return float(value.strip())
            except ValueError:
                return 0.0
    return 1.0


def accepted(accept_encoding):
    """The encodings of ENCODINGS that an Accept-Encoding header accepts: those it names, or
    covers by *, with a q above 0."""
    named = {}
    for item in accept_encoding.split(","):
        name, _, parameters = item.strip().partition(";")
        if name.strip():
            named[name.strip().lower()] = quality(parameters)
    anything = named.get("*", 0.0)
    return {encoding for encoding, _ in ENCODINGS if named.get(encoding, anything) > 0}


def is_fresh(copy, original):
    """A precompressed copy made since its file last changed; an older one is not sent."""
    return os.path.isfile(copy) and os.path.getmtime(copy) >= os.path.getmtime(original)


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
    }

    def __init__(self, *args, policy, **kwargs):
        self.policy = policy
        super().__init__(*args, **kwargs)

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path) and self.path.split("?", 1)[0].endswith("/"):
            path = os.path.join(path, "index.html")
        if os.path.isfile(path):
            wanted = accepted(self.headers.get("Accept-Encoding", ""))
            for encoding, suffix in ENCODINGS:
                if encoding in wanted and is_fresh(path + suffix, path):
                    return self.send_encoded(path, path + suffix, encoding)
        return super().send_head()

    def send_encoded(self, path, encoded, encoding):
        file = open(encoded, "rb")
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(os.fstat(file.fileno()).st_size))
        self.end_headers()
        return file

    def end_headers(self):
        # Whether a copy was sent compressed depends on what the request accepts.
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Security-Policy", self.policy)
        self.send_header("X-Content-Type-Options", "nosniff")
        # Always asked again, so that a newer build is seen at once; the service worker keeps
        # the files for offline use.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def copyfile(self, source, outputfile):
        # A browser that has what it wanted, or was closed, may hang up before the end.
        try:
            super().copyfile(source, outputfile)
        except (BrokenPipeError, ConnectionResetError):
            pass

    def log_message(self, format, *args):
        pass


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    folder = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) == 3 else 0
    policy = POLICY_FILE.read_text(encoding="utf-8").strip()
    handler = functools.partial(PageHandler, directory=folder, policy=policy)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
