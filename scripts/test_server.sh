#!/usr/bin/env bash
# A PostgreSQL server of its own for the tests that run on both database
# drivers: a fresh cluster in a temporary folder, on a free loopback port,
# with a random password (run by the package's postgres user when root).
#
#   source scripts/test_server.sh     starts it for the sourcing shell and
#                                     stops it, removing its folder, when
#                                     that shell exits
#   scripts/test_server.sh CMD ...    runs CMD with the server up
#
# The tests find it through RT_TEST_PG_SERVER (host:port), RT_TEST_PG_USER,
# RT_TEST_PG_DATABASE and PGPASSFILE, a password file only its owner reads.
# When it cannot start, RT_TEST_PG_SKIP says why and those tests skip.

test_server_stop() {
  [[ -n "${RT_TEST_PG_FOLDER:-}" && -d "$RT_TEST_PG_FOLDER" ]] || return 0
  if [[ -f "$RT_TEST_PG_FOLDER/data/postmaster.pid" ]]; then
    test_server_as_owner "$RT_TEST_PG_BIN/pg_ctl" -D "$RT_TEST_PG_FOLDER/data" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  rm -rf "$RT_TEST_PG_FOLDER"
  unset RT_TEST_PG_FOLDER
}

# Runs a server program as the folder's owner.
test_server_as_owner() {
  if [[ $(id -u) -eq 0 ]]; then
    runuser -u postgres -- "$@"
  else
    "$@"
  fi
}

# A loopback port nothing listens on now.
test_server_free_port() {
  local port
  for _ in $(seq 50); do
    port=$((20000 + RANDOM % 40000))
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      echo "$port"
      return 0
    fi
  done
  return 1
}

test_server_skip() {
  export RT_TEST_PG_SKIP="no PostgreSQL server for the tests: $1"
  echo "test server: $1; the PostgreSQL tests are skipped" >&2
  test_server_stop
  return 0
}

test_server_start() {
  local bin
  bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1) || true
  [[ -x "$bin/initdb" && -x "$bin/pg_ctl" ]] || { test_server_skip "initdb and pg_ctl not found (Debian package postgresql)"; return 0; }
  if [[ $(id -u) -eq 0 ]] && ! id postgres >/dev/null 2>&1; then
    test_server_skip "running as root without the package's postgres user"
    return 0
  fi
  export RT_TEST_PG_BIN=$bin
  RT_TEST_PG_FOLDER=$(mktemp -d "${TMPDIR:-/tmp}/rt-pg.XXXXXX") || { test_server_skip "no temporary folder"; return 0; }
  export RT_TEST_PG_FOLDER
  local folder=$RT_TEST_PG_FOLDER user=rt_test password
  password=$(head -c 24 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')
  (umask 077 && printf '%s\n' "$password" >"$folder/password")
  [[ $(id -u) -eq 0 ]] && chown -R postgres "$folder"
  if ! test_server_as_owner "$bin/initdb" -D "$folder/data" -U "$user" --pwfile="$folder/password" \
    --auth=scram-sha-256 -E UTF8 --locale=C >"$folder/initdb.log" 2>&1; then
    test_server_skip "initdb failed: $(tail -n 1 "$folder/initdb.log")"
    return 0
  fi
  rm -f "$folder/password"
  local port started="" settings
  # Durability is not wanted of a server that lives for one test run.
  settings="-c listen_addresses=127.0.0.1 -c unix_socket_directories='$folder' -c max_connections=300"
  settings+=" -c fsync=off -c synchronous_commit=off -c full_page_writes=off"
  for _ in 1 2 3 4 5; do
    port=$(test_server_free_port) || break
    if test_server_as_owner "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w -t 30 start \
      -o "$settings -c port=$port" >/dev/null 2>&1; then
      started=1
      break
    fi
  done
  if [[ -z "$started" ]]; then
    test_server_skip "the server did not start: $(tail -n 1 "$folder/server.log" 2>/dev/null)"
    return 0
  fi
  # The password file belongs to whoever runs the tests.
  local passfile="$folder/pgpass"
  (umask 077 && printf '127.0.0.1:%s:*:%s:%s\n' "$port" "$user" "$password" >"$passfile")
  [[ $(id -u) -eq 0 ]] && chown root "$passfile"
  export PGPASSFILE=$passfile RT_TEST_PG_SERVER="127.0.0.1:$port" RT_TEST_PG_USER=$user RT_TEST_PG_DATABASE=postgres
  unset RT_TEST_PG_SKIP
  echo "test server: PostgreSQL on 127.0.0.1:$port (folder $folder)"
}

# Stops the server on every exit of the shell (bash runs the EXIT trap on
# the fatal signals too), after what that shell already does then.
test_server_stop_on_exit() {
  local previous
  previous=$(trap -p EXIT)
  if [[ -n "$previous" ]]; then
    eval "set -- ${previous#trap -- }"
    trap "$1"$'\n'test_server_stop EXIT
  else
    trap test_server_stop EXIT
  fi
}

if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
  (($#)) || { echo "usage: scripts/test_server.sh COMMAND [ARGUMENTS...]" >&2; exit 2; }
  test_server_stop_on_exit
  test_server_start
  "$@"
else
  test_server_stop_on_exit
  test_server_start
fi
