// platform sources come here
