.pragma library
// The maker's web presence as linked from the home page. These are values of the deployment:
// change them here and nowhere else.

var webSite = "https://www.example.com/vandrel"
var facebookPage = "https://social.example.net/vandrel"
var youtubeChannel = "https://video.example.org/vandrel"

// Addresses of the about page and the terms of use.
var internationalSite = "https://www.example.com/vandrel/international"
var termsOfSale = "https://www.example.com/vandrel/terms-of-sale.pdf"

// The maker's mail addresses, one for each kind of request of the contact form.
var salesMail = "sales@example.com"
var serviceMail = "service@example.com"
var infoMail = "info@example.com"
var appMail = "app@example.com"
