"""Puts the page together: its scripts into the page, and the worker (the module's glue with
the WebAssembly inside, then the worker's scripts) into it too, so that the page needs nothing
else: it works opened from the disk, with no server.

assemble_page.py PAGE GLUE OUT --worker SCRIPT... --page SCRIPT..."""
import sys

page_path, glue_path, out_path = sys.argv[1:4]
rest = sys.argv[4:]
assert rest[0] == '--worker' and '--page' in rest
worker_scripts = rest[1:rest.index('--page')]
page_scripts = rest[rest.index('--page') + 1:]


def read(path):
    return open(path, encoding='utf-8').read()


def inline(script):
    # A script stands in a <script> element: no "</script" may end it early.
    script = script.replace('</script', '<\\/script')
    if '</script' in script.lower():
        sys.exit('a script holds "</script" in a form that cannot be escaped')
    return script


worker = inline('\n'.join([read(glue_path)] + [read(path) for path in worker_scripts]))
script = inline('\n'.join(read(path) for path in page_scripts))
page = read(page_path)
assert page.count('@WORKER_SOURCE@') == 1 and page.count('@PAGE_SCRIPT@') == 1
page = page.replace('@PAGE_SCRIPT@', script.rstrip('\n'))
open(out_path, 'w', encoding='utf-8').write(page.replace('@WORKER_SOURCE@', worker))
