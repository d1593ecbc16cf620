// replaced by the generated resources
