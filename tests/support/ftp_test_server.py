"""A real FTP server on 127.0.0.1 for the tests: one user with full rights
in the given home folder. Prints the port it listens on, then serves until
it is killed or its standard input closes."""
import logging
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.servers import FTPServer


def main():
    home, user, password = sys.argv[1], sys.argv[2], sys.argv[3]
    logging.basicConfig(level=logging.CRITICAL)
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, home, perm="elradfmwMT")
    handler = FTPHandler
    handler.authorizer = authorizer
    handler.passive_ports = None
    handler.auth_failed_timeout = 0
    server = FTPServer(("127.0.0.1", 0), handler)
    print(server.address[1], flush=True)

    def stop_when_parent_goes():
        sys.stdin.read()
        server.close_all()

    threading.Thread(target=stop_when_parent_goes, daemon=True).start()
    server.serve_forever(timeout=0.2)


if __name__ == "__main__":
    main()
