"""scripts/serve-folder.py, the page's server: it serves its folder and nothing beside it, answers
a request that can name no file with 400 and goes on serving, and closes connections that have
gone quiet, a request cut off halfway among them, while it serves the others."""
import http.client
import os
import socket
import subprocess
import sys
import tempfile
import unittest

SERVER = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "serve-folder.py")
# Far longer than the server's own few seconds of patience: reached only if it never closes.
CLOSE_WAIT_SECONDS = 30
IDLE_CONNECTIONS = 20


class ServedFolder(unittest.TestCase):
    def setUp(self):
        work = tempfile.TemporaryDirectory(prefix="rotamo-serve-")
        self.addCleanup(work.cleanup)
        self.folder = os.path.join(work.name, "web")
        os.mkdir(self.folder)
        for name, text in [("index.html", "<p>game</p>"), ("rotamo.wasm", "\0asm")]:
            with open(os.path.join(self.folder, name), "w") as file:
                file.write(text)
        with open(os.path.join(work.name, "secret.txt"), "w") as file:
            file.write("not for the page")
        # Port 0: the server takes a free port and says which on its first line.
        self.server = subprocess.Popen([sys.executable, SERVER, "0", self.folder], stdout=subprocess.PIPE,
                                       stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(self.stop)
        first = self.server.stdout.readline()
        self.assertTrue(first.startswith("Serving http://127.0.0.1:"), first)
        self.port = int(first.rsplit(":", 1)[1].strip(" /\n"))

    def stop(self):
        self.server.terminate()
        self.server.wait()
        self.server.stdout.close()

    def get(self, path):
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=CLOSE_WAIT_SECONDS)
        connection.request("GET", path)
        response = connection.getresponse()
        result = response.status, response.getheader("Content-Type"), response.read()
        connection.close()
        return result

    def raw_connection(self):
        sock = socket.create_connection(("127.0.0.1", self.port))
        sock.settimeout(CLOSE_WAIT_SECONDS)
        self.addCleanup(sock.close)
        return sock

    def test_files_of_the_folder_and_nothing_beside_it(self):
        cases = [
            ("/index.html", 200, "text/html", b"<p>game</p>"),
            ("/rotamo.wasm", 200, "application/wasm", b"\0asm"),
            ("/", 200, "text/html", b"<p>game</p>"),
            ("/../secret.txt", 404, None, None),
            ("/%2e%2e/secret.txt", 404, None, None),
            ("/missing.html", 404, None, None),
        ]
        for path, status, kind, body in cases:
            with self.subTest(path=path):
                got_status, got_kind, got_body = self.get(path)
                self.assertEqual(got_status, status)
                if kind:
                    self.assertEqual(got_kind, kind)
                    self.assertEqual(got_body, body)

    def test_a_path_no_file_can_have_is_a_bad_request(self):
        for path in ["/index.html%00", "/%00", "/inner%00/index.html"]:
            with self.subTest(path=path):
                self.assertEqual(self.get(path)[0], 400)
        self.assertEqual(self.get("/index.html")[0], 200)

    def test_a_quiet_connection_is_closed(self):
        cases = {
            "nothing sent": b"",
            "a request line cut off": b"GET /index.ht",
            "headers without their end": b"GET /index.html HTTP/1.1\r\nHost: 127.0.0.1\r\n",
        }
        # All at once, so that their few seconds run side by side.
        opened = {}
        for what, sent in cases.items():
            opened[what] = self.raw_connection()
            opened[what].sendall(sent)
        for what, sock in opened.items():
            with self.subTest(what):
                # An empty read is the server's close; a time-out here would be a server that waits
                # for ever.
                while sock.recv(4096):
                    pass

    def test_quiet_connections_keep_no_one_else_waiting(self):
        for _ in range(IDLE_CONNECTIONS):
            self.raw_connection().sendall(b"GET /")
        self.assertEqual(self.get("/index.html")[0], 200)


if __name__ == "__main__":
    unittest.main()
