"""Times pelvano.html judging workloads in headless Chromium, beside the native program.

    page_speed.py PAGE NATIVE_PELVANO RUNS WORKLOAD_FOLDER...

For each workload, the whole way a contestant waits, from the pick of the submission to the
report shown in the page (its reading, the judging and the showing), over RUNS judgements,
and the worker's judging alone. The task is picked first, as contestants do, and the page
reads it while the submission is chosen. The page readies its WebAssembly meanwhile too, so the
first judgement is what a contestant waits for; the others ("Judge again") read the
submission again and are the page at its best. Prints both, the native program's median time
(which reads the task too), and the ratios of the page's to it."""
import os
import statistics
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

page, native, runs, folders = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4:]


def wait_for(driver, script):
    while not driver.execute_script(script):
        time.sleep(0.01)


def native_median(folder, scratch):
    times = []
    for _ in range(runs):
        started = time.perf_counter()
        subprocess.run([native, 'eval', os.path.join(folder, 'task.txt'),
                        os.path.join(folder, 'submission.txt'),
                        os.path.join(scratch, 'report.txt')], check=True)
        times.append(time.perf_counter() - started)
    return statistics.median(times)


def page_times(driver, folder):
    """The page's times for `folder`: from the pick of the submission to the report shown,
    and judging alone."""
    driver.get('file://' + page)
    wait_for(driver, 'return document.body.dataset.ready')
    driver.find_element(By.ID, 'task').send_keys(os.path.join(folder, 'task.txt'))
    wait_for(driver, 'return document.body.dataset.taskRead')
    shown, judging = [], []
    for run in range(runs):
        # A contestant picks a file when the page has shown the last one: its pictures drawn
        # and laid out, which takes the browser a while on large grids.
        time.sleep(0.5)
        if run == 0:
            driver.find_element(By.ID, 'submission').send_keys(
                os.path.join(folder, 'submission.txt'))
        else:
            driver.execute_script('judge()')
        wait_for(driver, "return document.body.dataset.state === 'done' && "
                         "document.body.dataset.pictures")
        shown.append(float(driver.execute_script('return document.body.dataset.shownSeconds')))
        judging.append(float(driver.execute_script('return document.body.dataset.seconds')))
    return shown, judging


with tempfile.TemporaryDirectory() as scratch:
    options = webdriver.ChromeOptions()
    options.binary_location = '/usr/bin/chromium'
    for flag in ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic',
                 '--no-first-run', '--disable-background-networking',
                 '--disable-component-update', '--disable-sync',
                 '--user-data-dir=' + os.path.join(scratch, 'profile')]:
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service('/usr/bin/chromedriver'), options=options)
    try:
        for folder in folders:
            name = os.path.basename(folder)
            shown, judging = page_times(driver, folder)
            native_time = native_median(folder, scratch)
            median = statistics.median(shown[1:] or shown)
            print(f'page, {name}: submission picked to report shown, first {shown[0]:.3f} s, then median '
                  f'{median:.3f} s (judging {statistics.median(judging):.3f} s); native median '
                  f'{native_time:.3f} s; page / native {median / native_time:.2f}, first '
                  f'{shown[0] / native_time:.2f}')
    finally:
        driver.quit()
