#!/usr/bin/env python3
"""A careless account service for the account probe's test: it accepts any sign-in code.

Prints its port on the first line, writes one mail line per code request into the mailbox
file given as the only argument, and answers until it is killed.
"""
import json
import sys
from http.server import BaseHTTPRequestHandler, HTTPServer

MAILBOX = sys.argv[1]
USER = {"id": "u1", "email": "", "name": "Mock"}


class Handler(BaseHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def reply(self, body, status=200):
        data = json.dumps(body).encode()
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def body(self):
        length = int(self.headers.get("Content-Length") or 0)
        return json.loads(self.rfile.read(length) or b"{}")

    def tokens(self):
        return {"access_token": "a", "refresh_token": "r", "expires_in": 3600, "user": USER}

    def do_POST(self):
        request = self.body()
        if self.path == "/v1/auth/request-code":
            USER["email"] = request.get("email", "").lower()
            with open(MAILBOX, "a", encoding="utf-8") as mailbox:
                mailbox.write("to=%s\nsubject=code\nYour code is 123456.\n\n" % USER["email"])
            self.reply({})
        elif self.path in ("/v1/auth/verify", "/v1/auth/refresh"):
            self.reply(self.tokens())
        else:
            self.reply({})

    def do_GET(self):
        self.reply({"user": USER})


server = HTTPServer(("127.0.0.1", 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
