#!/usr/bin/env python3
# Plays the user in the browser for tst_account_e2e_x11: opens the device page, asks for a code
# by e-mail, reads it from the service's mailbox, enters it, sets the avatar on the account page
# (when DRAVIK_TEST_AVATAR names a picture) and approves the device.
import http.cookiejar, os, re, sys, time, urllib.parse, urllib.request
url = sys.argv[1]
log = open(os.environ["DRAVIK_TEST_BROWSER_LOG"], "a")
log.write("opened " + url + "\n"); log.flush()
jar = http.cookiejar.CookieJar()
web = urllib.request.build_opener(urllib.request.HTTPCookieProcessor(jar))
page = web.open(url).read().decode()
parts = urllib.parse.urlsplit(url)
base = parts.scheme + "://" + parts.netloc
code = urllib.parse.parse_qs(parts.query)["user_code"][0]
csrf = next(c.value for c in jar if c.name == "csrf")
email = os.environ["DRAVIK_TEST_EMAIL"]
def post(path, **fields):
    fields.update(csrf=csrf, user_code=code)
    return web.open(base + path, urllib.parse.urlencode(fields).encode()).read().decode()
post("/device/email", email=email)
mail = ""
for _ in range(100):
    if os.path.exists(os.environ["DRAVIK_TEST_MAILBOX"]):
        mail = open(os.environ["DRAVIK_TEST_MAILBOX"]).read()
        if "to=" + email in mail: break
    time.sleep(0.1)
digits = re.findall(r"\b\d{6}\b", mail.split("to=" + email)[-1])
post("/device/code", email=email, code=digits[0])
avatar = os.environ.get("DRAVIK_TEST_AVATAR")
if avatar:
    web.open(base + "/account/").read()
    boundary = "dravik-test-boundary"
    body = ("--%s\r\nContent-Disposition: form-data; name=\"csrf\"\r\n\r\n%s\r\n"
            "--%s\r\nContent-Disposition: form-data; name=\"avatar\"; filename=\"me.png\"\r\n"
            "Content-Type: image/png\r\n\r\n" % (boundary, csrf, boundary)).encode()
    body += open(avatar, "rb").read() + ("\r\n--%s--\r\n" % boundary).encode()
    request = urllib.request.Request(base + "/account/avatar", body, {
        "Content-Type": "multipart/form-data; boundary=" + boundary})
    if b"data:image/png;base64," in web.open(request).read():
        log.write("avatar set\n"); log.flush()
post("/device/decide", decision="approve")
log.write("approved\n"); log.flush()
