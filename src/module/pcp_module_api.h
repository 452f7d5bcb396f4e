#pragma once
// The binary contract between the host program and libpcp_programacao.so.
// Plain C so that any host can bind it; no exception ever crosses it.

#ifdef __cplusplus
extern "C" {
#endif

#define PCP_MODULE_EXPORT __attribute__((visibility("default")))

enum PcpResult { PCP_OK = 0, PCP_FAILED = 1 };

// Filled by an export that fails, so the host can show what went wrong.
typedef struct PcpHostError {
  char message[2048];
} PcpHostError;

// reserved: ignored. connectionName: the name of the host's open Qt SQL
// connection, which the module adopts and never closes. error: may be null.
typedef int (*PcpDBSyncFn)(void* reserved, const char* connectionName, PcpHostError* error);
// error: may be null. modal: nonzero shows the screen modally and returns when
// it closes; zero shows it and returns at once.
typedef int (*PcpShowSchedulingFn)(PcpHostError* error, int modal);
typedef int (*PcpLibExitFn)(void);

#ifdef __cplusplus
}
#endif
