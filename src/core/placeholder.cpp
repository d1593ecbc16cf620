// core sources come here
