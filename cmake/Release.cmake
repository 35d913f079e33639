# Release build settings that help start-up.
