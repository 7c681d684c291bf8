#!/usr/bin/env python3
"""Serves the page's folder on 127.0.0.1 as a static host should: .wasm as application/wasm,
the manifest as application/manifest+json, and every response with the page's
Content-Security-Policy.

    serve.py FOLDER [PORT]      PORT 0 or none: a free one

Prints the address on its first line once it is listening.
"""

import functools
import http.server
import pathlib
import sys

POLICY_FILE = pathlib.Path(__file__).with_name("content-security-policy.txt")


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

    def end_headers(self):
        self.send_header("Content-Security-Policy", self.policy)
        self.send_header("X-Content-Type-Options", "nosniff")
        # Always asked again, so that a newer build is seen at once; the service worker keeps
        # the files for offline use.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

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
