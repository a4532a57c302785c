#!/usr/bin/python3
"""Serves a folder of static files on 127.0.0.1, one thread a connection, as scripts/serve-web.sh
serves the page. What Python's own file server does, but a request whose path can name no file (a
null byte in it) is answered 400 Bad Request, and a connection that sends nothing for a few seconds,
a request cut off halfway among them, is closed, so that no thread waits on it for ever.

Usage: serve-folder.py PORT FOLDER   (PORT 0: any free port; the address is printed first)
"""
import functools
import http.server
import sys
from http import HTTPStatus

IDLE_SECONDS = 5


class FolderHandler(http.server.SimpleHTTPRequestHandler):
    # The socket's own timeout, set for every connection: a read or write that waits longer ends
    # the connection.
    timeout = IDLE_SECONDS
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
    }

    def send_head(self):
        # The path as the file system would get it: a null byte makes open() raise, which the
        # stock handler leaves unanswered.
        if "\0" in self.translate_path(self.path):
            self.send_error(HTTPStatus.BAD_REQUEST, "No file has that name")
            return None
        return super().send_head()


def main():
    if len(sys.argv) != 3 or not sys.argv[1].isdigit():
        sys.exit(__doc__.strip().splitlines()[-1])
    handler = functools.partial(FolderHandler, directory=sys.argv[2])
    with http.server.ThreadingHTTPServer(("127.0.0.1", int(sys.argv[1])), handler) as server:
        print(f"Serving http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
