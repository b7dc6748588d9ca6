#!/usr/bin/python3
"""tools/web/serve.py (gzip as a host sends it) that also prints the bytes of every answer.

    counting_server.py --directory DIR     prints "serving ... on http://127.0.0.1:PORT/" and
                                           then "sent BYTES PATH" for each answer's body and
                                           headers, as they leave the server
"""
import argparse
import functools
import http.server
import importlib.util
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
spec = importlib.util.spec_from_file_location(
    "serve", os.path.join(here, "../../../tools/web/serve.py"))
serve = importlib.util.module_from_spec(spec)
spec.loader.exec_module(serve)


class Counted:
    def __init__(self, out):
        self.out, self.count = out, 0

    def write(self, data):
        self.count += len(data)
        return self.out.write(data)

    def __getattr__(self, name):
        return getattr(self.out, name)


class Handler(serve.Handler):
    def handle_one_request(self):
        self.wfile = Counted(self.wfile)
        try:
            super().handle_one_request()
        finally:
            counted, self.wfile = self.wfile, self.wfile.out
            if counted.count:
                print(f"sent {counted.count} {getattr(self, 'path', '?')}", flush=True)

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--directory", required=True)
    args = parser.parse_args()
    handler = functools.partial(Handler, directory=args.directory)
    with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
        print(f"serving {args.directory} on http://127.0.0.1:{server.server_address[1]}/",
              flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
    sys.exit(0)


if __name__ == "__main__":
    main()
