.pragma library
// The maker's web presence as linked from the home page. These are values of the deployment:
// change them here and nowhere else.

var webSite = "https://www.example.com/vandrel"
var facebookPage = "https://social.example.net/vandrel"
var youtubeChannel = "https://video.example.org/vandrel"
