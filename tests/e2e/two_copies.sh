#!/usr/bin/env bash
# Two copies started at the same instant: exactly one shows the clock; the other shows
# "程序已经在运行了" titled "提示", shows no clock, and ends once the message is answered, while
# the first runs on. Repeated a few times, as which copy wins the race differs from run to run.
set -euo pipefail
source "$(dirname "$0")/harness.sh"
e2e_start_desktop

clocks_of() { e2e_find_windows --pid "$1" --name '^Tolvane$' --class '^tolvane$'; }
boxes_of() { e2e_find_windows --pid "$1" --name '^提示$'; }
# Sets winner and loser once one copy shows its clock and the other its message.
settled()
{
    local a=$1 b=$2
    if [[ -n $(clocks_of "$a") && -n $(boxes_of "$b") ]]; then
        winner=$a loser=$b
    elif [[ -n $(clocks_of "$b") && -n $(boxes_of "$a") ]]; then
        winner=$b loser=$a
    else
        return 1
    fi
}

# A kernel that does not name where a process sleeps (wchan empty or "0", as while it runs) gives
# no sign: the copy is then given half a second to get there.
at_gate()
{
    case $(cat "/proc/$1/wchan" 2>/dev/null) in
    wait_for_partner) return 0 ;;
    "" | 0) sleep 0.5 && return 0 ;;
    *) return 1 ;;
    esac
}

for round in 1 2 3; do
    # Both copies wait at a gate (a FIFO) and start together once it opens.
    gate=$E2E_TMP/gate$round
    mkfifo "$gate"
    pids=()
    for copy in 1 2; do
        (
            cd "$E2E_TMP"
            read -r _ <"$gate" || true
            exec setsid "$TOLVANE_BIN"
        ) >>"$E2E_TMP/copy$copy.log" 2>&1 &
        pids+=($!)
    done
    # A copy is at the gate while the kernel holds it in the FIFO's open, waiting for a writer.
    e2e_wait_until 10 eval 'at_gate "${pids[0]}" && at_gate "${pids[1]}"' ||
        e2e_fail "round $round: the copies did not reach the gate"
    exec 3>"$gate"
    exec 3>&-
    E2E_APP_PID=${pids[0]} E2E_SECOND_PID=${pids[1]}

    winner="" loser=""
    deadline=$((SECONDS + 30))
    until settled "${pids[0]}" "${pids[1]}"; do
        ((SECONDS < deadline)) || e2e_fail "round $round: no clock from one copy and message from the other"
        sleep 0.2
    done
    sleep 1 # the time in which the second copy would end unanswered
    kill -0 "$loser" 2>/dev/null || e2e_fail "round $round: the second copy ended before its message was answered"
    [[ -z $(clocks_of "$loser") ]] || e2e_fail "round $round: both copies show a clock"
    [[ $(clocks_of "$winner" | wc -l) == 1 ]] || e2e_fail "round $round: more than one clock"
    [[ -z $(boxes_of "$winner") ]] || e2e_fail "round $round: the running copy shows a message"

    box=$(boxes_of "$loser" | head -n1)
    e2e_answer_and_wait_exit "$box" "$loser" 10 ||
        e2e_fail "round $round: the second copy runs on after its message was answered"
    kill -0 "$winner" 2>/dev/null || e2e_fail "round $round: the running copy ended"
    [[ -n $(clocks_of "$winner") ]] || e2e_fail "round $round: the running copy's clock went"

    # The running copy ends as on any close request; the next round starts afresh.
    kill -TERM "$winner"
    e2e_wait_exit "$winner" 20 || e2e_fail "round $round: the running copy did not end on SIGTERM"
    wait "${pids[@]}" 2>/dev/null || true
    e2e_log "round $round: copy $((winner == pids[0] ? 1 : 2)) showed the clock, the other the message"
done
E2E_APP_PID="" E2E_SECOND_PID=""
