#pragma once

#include "RawHttpClient.h"
#include "StallProbe.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <future>

// One request sent from another thread to a server on this thread's loop,
// which keeps serving meanwhile: the reply's status, the time it took and the
// loop's longest stall.
struct TimedUpload
{
    int status = 0;
    double seconds = 0;
    qint64 longestStallMs = 0;

    static TimedUpload send(quint16 port, const QByteArray& request)
    {
        StallProbe probe;
        QElapsedTimer clock;
        clock.start();
        auto reply = std::async(std::launch::async, [port, &request] {
            RawHttpClient client(port);
            client.send(request);
            return client.readReply(60000).status;
        });
        while (reply.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        TimedUpload result;
        result.status = reply.get();
        result.seconds = double(clock.nsecsElapsed()) / 1e9;
        result.longestStallMs = probe.longestMs();
        return result;
    }

    // Sends the request once per round, timed by hand; `stored` checks each
    // round's result (and makes ready for the next). Reports the throughput
    // of `size` bytes a round and the longest stall of all rounds.
    static void measure(benchmark::State& state, quint16 port, const QByteArray& request, qsizetype size,
                        const std::function<bool(const TimedUpload&)>& stored)
    {
        qint64 longestStall = 0;
        for (auto _ : state) {
            const TimedUpload upload = send(port, request);
            state.SetIterationTime(upload.seconds);
            longestStall = std::max(longestStall, upload.longestStallMs);
            if (!stored(upload))
                state.SkipWithError("upload was not stored");
        }
        state.SetBytesProcessed(state.iterations() * size);
        state.counters["longest_stall_ms"] = double(longestStall);
    }
};
