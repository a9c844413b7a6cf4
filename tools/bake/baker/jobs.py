"""Runs the work that the cache does not hold yet, on every core."""

from concurrent.futures import ProcessPoolExecutor
from typing import Callable, NamedTuple, Sequence

from .errors import blame


class Job(NamedTuple):
    """A call `function(cache, *arguments)` whose JSON result depends on its JSON arguments alone."""

    source: str
    function: Callable
    arguments: tuple
    needs: Sequence = ()  # Jobs whose results this one asks for; they are run first, side by side.

    @property
    def work(self):
        """What the cache knows this job by."""
        return [self.function.__module__, self.function.__name__, self.arguments]


def result_of(cache, job):
    """The job's result, computed here and now unless it is remembered."""
    result = cache.recall(job.work)
    if result is None:
        with blame(job.source):
            result = job.function(cache, *job.arguments)
        cache.remember(job.work, result)
    return result


def in_parallel(function, cache, items):
    """`function(cache, item)` for every item, in order. The first failure drops the calls not yet begun."""
    if len(items) <= 1:
        return [function(cache, item) for item in items]
    pool = ProcessPoolExecutor()
    try:
        return list(pool.map(function, [cache] * len(items), items))
    finally:
        pool.shutdown(cancel_futures=True)


def run_jobs(cache, jobs):
    """The results of the jobs, in order."""
    missing = {repr(job.work): job for job in jobs if cache.recall(job.work) is None}.values()
    if missing:
        run_jobs(cache, [need for job in missing for need in job.needs])
        in_parallel(result_of, cache, [job._replace(needs=()) for job in missing])
    return [result_of(cache, job) for job in jobs]
