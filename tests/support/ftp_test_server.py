"""A real FTP server on 127.0.0.1 for the tests: one user with full rights
in the given home folder (and optionally further users in theirs). Prints the port it listens on, then serves until
it is killed or its standard input closes."""
import logging
import os
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import DTPHandler, FTPHandler
from pyftpdlib.servers import FTPServer


class NoOverwriteHandler(FTPHandler):
    """Refuses to replace a file that is already there, naming it, as the
    agency's upload server does."""

    def ftp_STOR(self, file, mode="w"):
        if mode == "w" and os.path.exists(file):
            self.respond("553 %s already exists." % os.path.basename(file))
            return
        return FTPHandler.ftp_STOR(self, file, mode)


class FaultyDTPHandler(DTPHandler):
    """Takes the first FTP_TEST_FAULT_AFTER bytes of an upload, then either
    stops reading the data connection while the control connection still
    answers (FTP_TEST_FAULT=stall) or ends the whole server at once
    (FTP_TEST_FAULT=die)."""

    def handle_read(self):
        if self.tot_bytes_received >= int(os.environ["FTP_TEST_FAULT_AFTER"]):
            if os.environ.get("FTP_TEST_FAULT") == "die":
                os._exit(1)
            self.ioloop.unregister(self._fileno)
            return
        DTPHandler.handle_read(self)

    handle_read_event = handle_read


def main():
    home, user, password = sys.argv[1], sys.argv[2], sys.argv[3]
    logging.basicConfig(level=logging.CRITICAL)
    authorizer = DummyAuthorizer()
    authorizer.add_user(user, password, home, perm="elradfmwMT")
    # Further accounts: user, password, home, ... after the first three.
    extra = sys.argv[4:]
    for i in range(0, len(extra) - 2, 3):
        authorizer.add_user(extra[i], extra[i + 1], extra[i + 2], perm="elradfmwMT")
    handler = NoOverwriteHandler if os.environ.get("FTP_TEST_NO_OVERWRITE") else FTPHandler
    if os.environ.get("FTP_TEST_FAULT"):
        handler.dtp_handler = FaultyDTPHandler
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
