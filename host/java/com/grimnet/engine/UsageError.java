package com.grimnet.engine;

/** A launcher option or script line that cannot be used; the message names it and says why, in one line. */
public final class UsageError extends Exception {
    private static final long serialVersionUID = 1L;

    public UsageError(String message) {
        super(message);
    }
}
